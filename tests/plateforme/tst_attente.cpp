// The wait that keeps the windows drawn: paints are served, input, timers and socket notifiers
// wait for its end and come after it in their order, and a close request ends it.
#include "plateforme/attente.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

// Writes down every event of the player's that reaches it, and counts its paints.
class Temoin : public QWidget
{
public:
    Temoin()
    {
        resize(200, 100);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    QStringList journal;
    int peintures = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++peintures; }
    void mousePressEvent(QMouseEvent *e) override
    {
        journal << QStringLiteral("press %1").arg(e->position().x());
    }
    void mouseReleaseEvent(QMouseEvent *) override { journal << QStringLiteral("release"); }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        journal << QStringLiteral("move %1").arg(e->position().x());
    }
    void keyPressEvent(QKeyEvent *e) override { journal << QStringLiteral("key ") + e->text(); }
    void keyReleaseEvent(QKeyEvent *) override {}
    void closeEvent(QCloseEvent *) override { journal << QStringLiteral("close"); }
};

// A condition that comes true after `tours` rounds, running `action` at the first one.
std::function<bool()> apres(int tours, std::function<void()> action = {})
{
    auto compte = std::make_shared<int>(0);
    return [=] {
        if (*compte == 0 && action)
            action();
        return ++*compte > tours;
    };
}

} // namespace

class TestAttente : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dessinServi();
    void entreeRenduePlusTardDansSonOrdre();
    void actionsDUnLecteurDEcranRendues();
    void deplacementsRegroupes();
    void deplacementsDeDeuxFenetres();
    void entreeBornee();
    void minuterieRetardeeNonPerdue();
    void notificateurRetarde();
    void fermetureTermineLAttente();
    void demandeDeQuitterTermineLAttente();

private:
    std::unique_ptr<Temoin> m_temoin;
};

void TestAttente::init()
{
    m_temoin = std::make_unique<Temoin>();
    m_temoin->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_temoin.get()));
    QCoreApplication::processEvents();
    m_temoin->journal.clear();
}

void TestAttente::cleanup()
{
    m_temoin.reset();
}

void TestAttente::dessinServi()
{
    const int avant = m_temoin->peintures;
    m_temoin->update();
    int tours = 0;
    const attente::Fin fin = attente::attendreEnDessinant(
        [&] { return m_temoin->peintures > avant || ++tours > 1000; });
    QCOMPARE(fin, attente::Fin::Condition);
    QVERIFY2(m_temoin->peintures > avant, "no paint during the wait");
}

void TestAttente::entreeRenduePlusTardDansSonOrdre()
{
    QWindow *fenetre = m_temoin->windowHandle();
    // Through the window system, as the X server gives it, and straight to the widget.
    const attente::Fin fin = attente::attendreEnDessinant(apres(5, [&] {
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(m_temoin.get(), Qt::Key_A);
        QTest::mouseClick(m_temoin.get(), Qt::LeftButton, {}, QPoint(20, 10));
        QTest::keyClick(fenetre, Qt::Key_B);
    }));
    QCOMPARE(fin, attente::Fin::Condition);
    QCOMPARE(m_temoin->journal, QStringList());
    QCoreApplication::processEvents();
    // The window system's click first brings the pointer there.
    QCOMPARE(
        m_temoin->journal,
        QStringList({"move 10", "press 10", "release", "key a", "press 20", "release", "key b"}));
}

// What a screen reader asks comes as a call, not as an input event: held back all the same, in its
// order, and dropped for a control gone meanwhile.
void TestAttente::actionsDUnLecteurDEcranRendues()
{
    auto disparu = std::make_unique<QObject>();
    bool perdu = false;
    attente::attendreEnDessinant(apres(3, [&] {
        attente::posterCommeEntree(m_temoin.get(), [&] { m_temoin->journal << "action 1"; });
        attente::posterCommeEntree(disparu.get(), [&] { perdu = true; });
        attente::posterCommeEntree(m_temoin.get(), [&] { m_temoin->journal << "action 2"; });
        disparu.reset();
    }));
    QCOMPARE(m_temoin->journal, QStringList());
    QCoreApplication::processEvents();
    QCOMPARE(m_temoin->journal, QStringList({"action 1", "action 2"}));
    QVERIFY(!perdu);
    // Outside a wait, it simply runs from the event loop.
    attente::posterCommeEntree(m_temoin.get(), [&] { m_temoin->journal << "action 3"; });
    QCOMPARE(m_temoin->journal.size(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(m_temoin->journal.last(), QStringLiteral("action 3"));
}

void TestAttente::deplacementsRegroupes()
{
    QWindow *fenetre = m_temoin->windowHandle();
    attente::attendreEnDessinant(apres(1, [&] {
        for (int x = 0; x < 5000; ++x)
            QTest::mouseMove(fenetre, QPoint(x % 150, 50));
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, QPoint(3, 50));
        for (int x = 0; x < 5000; ++x)
            QTest::mouseMove(fenetre, QPoint(x % 150 + 1, 50));
    }));
    QCoreApplication::processEvents();
    // Only the pointer's last place before the click, and after it.
    QCOMPARE(m_temoin->journal,
             QStringList(
                 {"move 3", "press 3", "release", QStringLiteral("move %1").arg(4999 % 150 + 1)}));
}

void TestAttente::deplacementsDeDeuxFenetres()
{
    // Each window keeps the last place the pointer took over it.
    Temoin autre;
    autre.move(m_temoin->geometry().topRight() + QPoint(50, 0));
    autre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&autre));
    QCoreApplication::processEvents();
    autre.journal.clear();
    m_temoin->journal.clear();
    attente::attendreEnDessinant(apres(1, [&] {
        QTest::mouseMove(m_temoin->windowHandle(), QPoint(10, 50));
        QTest::mouseMove(autre.windowHandle(), QPoint(20, 50));
    }));
    QCoreApplication::processEvents();
    QCOMPARE(m_temoin->journal, QStringList{"move 10"});
    QCOMPARE(autre.journal, QStringList{"move 20"});
}

void TestAttente::entreeBornee()
{
    constexpr int touches = 20000;
    attente::attendreEnDessinant(apres(1, [&] {
        for (int i = 0; i < touches; ++i)
            QTest::keyClick(m_temoin.get(), Qt::Key_X);
    }));
    QCoreApplication::processEvents();
    const qsizetype recues = m_temoin->journal.size();
    QVERIFY2(recues > 0 && recues < touches, qPrintable(QString::number(recues)));
}

void TestAttente::minuterieRetardeeNonPerdue()
{
    int ticks = 0;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    minuterie.setInterval(1);
    connect(&minuterie, &QTimer::timeout, this, [&] { ++ticks; });
    QTimer reguliere;
    reguliere.setInterval(0);
    connect(&reguliere, &QTimer::timeout, this, [&] { ++ticks; });
    minuterie.start();
    reguliere.start();
    // Both are due long before the end.
    attente::attendreEnDessinant([n = 0]() mutable {
        QThread::msleep(2);
        return ++n > 10;
    });
    QCOMPARE(ticks, 0);
    reguliere.stop();
    QTRY_COMPARE(ticks, 1);
}

void TestAttente::notificateurRetarde()
{
    int tube[2];
    QCOMPARE(pipe(tube), 0);
    const auto fermer = qScopeGuard([&] {
        close(tube[0]);
        close(tube[1]);
    });
    QCOMPARE(write(tube[1], "x", 1), 1);
    int appels = 0;
    QSocketNotifier lecture(tube[0], QSocketNotifier::Read);
    connect(&lecture, &QSocketNotifier::activated, this, [&] {
        ++appels;
        lecture.setEnabled(false);
    });
    attente::attendreEnDessinant(apres(20));
    QCOMPARE(appels, 0);
    QTRY_COMPARE(appels, 1);
}

void TestAttente::fermetureTermineLAttente()
{
    QWindow *fenetre = m_temoin->windowHandle();
    int tours = 0;
    const attente::Fin fin = attente::attendreEnDessinant([&] {
        if (tours++ == 0) {
            QTest::mouseClick(fenetre, Qt::LeftButton, {}, QPoint(7, 7));
            // The window system's way, as for the close box.
            fenetre->close();
        }
        return tours > 1000;
    });
    QCOMPARE(fin, attente::Fin::Fermeture);
    QCOMPARE(tours, 1);
    // Carried out once the waiting handler has returned, after the input that came before.
    QVERIFY(m_temoin->isVisible());
    QCOMPARE(m_temoin->journal, QStringList());
    QCoreApplication::processEvents();
    QCOMPARE(m_temoin->journal, QStringList({"move 7", "press 7", "release", "close"}));
    QVERIFY(!m_temoin->isVisible());
}

void TestAttente::demandeDeQuitterTermineLAttente()
{
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    QCOMPARE(attente::attendreEnDessinant(apres(1000)), attente::Fin::Fermeture);

    // The request is given back: it is caught here, so that the tests go on.
    struct Piege : QObject
    {
        int quitter = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() != QEvent::Quit)
                return false;
            ++quitter;
            return true;
        }
    } piege;
    QCoreApplication::instance()->installEventFilter(&piege);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&piege);
    QCOMPARE(piege.quitter, 1);
}

QTEST_MAIN(TestAttente)
#include "tst_attente.moc"
