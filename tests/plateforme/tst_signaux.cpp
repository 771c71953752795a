// The signals that ask the program to end: heard in the event loop, and through a wait that holds
// everything else back; a box open ends first, then the window closes; a signal the program was
// started with ignored stays ignored, and a child forked before its exec keeps the default.
#include "plateforme/attente.h"
#include "plateforme/boitemessage.h"
#include "socle/signaux.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

Q_DECLARE_METATYPE(BoiteMessage::Style)
Q_DECLARE_METATYPE(BoiteMessage::Reponse)

class TestSignaux : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resteIgnore_data();
    void resteIgnore();
    void enfantAvantExec();
    void pendantUneAttente();
    void boiteOuverte_data();
    void boiteOuverte();

private:
    QObject m_contexte;
    int m_demandes = 0;
    std::function<void()> m_reaction;
};

void TestSignaux::initTestCase()
{
    signaux::installer();
    signaux::ecouter(&m_contexte, [this] {
        ++m_demandes;
        if (m_reaction)
            m_reaction();
    });
}

void TestSignaux::resteIgnore_data()
{
    QTest::addColumn<int>("numero");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    // What nohup leaves ignored.
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestSignaux::resteIgnore()
{
    QFETCH(int, numero);
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        std::signal(numero, SIG_IGN);
        signaux::installer();
        ::raise(numero);
        struct sigaction apres = {};
        ::sigaction(numero, nullptr, &apres);
        ::_exit(apres.sa_handler == SIG_IGN ? 0 : 1);
    }
    int statut = 0;
    QCOMPARE(::waitpid(enfant, &statut, 0), enfant);
    QVERIFY2(WIFEXITED(statut) && WEXITSTATUS(statut) == 0, "the signal is no longer ignored");
}

void TestSignaux::enfantAvantExec()
{
    // A child shares the program's handler and pipe until it execs: it must end as it would
    // uncaught, and the program hear nothing.
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        ::raise(SIGTERM);
        ::_exit(0);
    }
    const int avant = m_demandes;
    int statut = 0;
    QCOMPARE(::waitpid(enfant, &statut, 0), enfant);
    QVERIFY(WIFSIGNALED(statut));
    QCOMPARE(WTERMSIG(statut), SIGTERM);
    QCoreApplication::processEvents();
    QCOMPARE(m_demandes, avant);
    // The program's own signal is heard: the listening works.
    ::raise(SIGTERM);
    QTRY_COMPARE(m_demandes, avant + 1);
}

void TestSignaux::pendantUneAttente()
{
    QWidget fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    m_reaction = [&fenetre] { attente::demanderFermeture(&fenetre); };
    const auto oubli = qScopeGuard([this] { m_reaction = {}; });
    int tours = 0;
    // Five seconds at most, where the signal is heard in a few rounds.
    const attente::Fin fin = attente::attendreEnDessinant([&tours] {
        if (tours == 0)
            ::raise(SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ++tours > 5000;
    });
    QCOMPARE(fin, attente::Fin::Fermeture);
    // Carried out once the waiting handler has returned.
    QVERIFY(fenetre.isVisible());
    QTRY_VERIFY(!fenetre.isVisible());
}

void TestSignaux::boiteOuverte_data()
{
    QTest::addColumn<BoiteMessage::Style>("style");
    QTest::addColumn<BoiteMessage::Reponse>("reponse");
    QTest::newRow("question") << BoiteMessage::OuiNonAnnuler << BoiteMessage::Annuler;
    QTest::newRow("OK only") << BoiteMessage::OkSeul << BoiteMessage::Ok;
}

void TestSignaux::boiteOuverte()
{
    QFETCH(BoiteMessage::Style, style);
    QFETCH(BoiteMessage::Reponse, reponse);
    QWidget fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    m_reaction = [&fenetre] { attente::demanderFermeture(&fenetre); };
    const auto oubli = qScopeGuard([this] { m_reaction = {}; });
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    // A box left open is closed after a while, for the test to fail rather than hang.
    QTimer::singleShot(5000, &fenetre, [] {
        if (QWidget *ouverte = QApplication::activeModalWidget())
            ouverte->close();
    });
    BoiteMessageQt boite(&fenetre);
    // The handler that opened the box has its answer while the window still stands.
    QCOMPARE(boite.afficher(QStringLiteral("?"), style, QStringLiteral("Attention")), int(reponse));
    QVERIFY(fenetre.isVisible());
    QTRY_VERIFY(!fenetre.isVisible());
}

QTEST_MAIN(TestSignaux)
#include "tst_signaux.moc"
