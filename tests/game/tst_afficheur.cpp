// The clock's label draws what a QLabel with the same text, font, frame and colours draws.
#include "game/afficheur.h"
#include "plateforme/polices.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

// Each test row builds a fresh Paire, makes the same calls on both labels and compares their
// pictures. The QLabel drawn in the same run is the reference, so no stored image has to match the
// machine's fonts or scale.
class TestAfficheur : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first row, because Paire asks for its font as soon as it is built.
    void initTestCase() { polices::charger(); }
    void commeUneEtiquette_data();
    void commeUneEtiquette();
    void suitLesChangements_data();
    void suitLesChangements();
};

namespace {

// The clock's label and a QLabel set up the same way, side by side on one window.
struct Paire
{
    // Must stay the first member: it is built before the labels that take it as parent and
    // destroyed after them, so it never tries to delete them itself.
    QWidget fenetre;
    Afficheur afficheur{&fenetre};
    QLabel etiquette{&fenetre};

    Paire()
    {
        fenetre.resize(300, 100);
        for (QLabel *l : {static_cast<QLabel *>(&afficheur), &etiquette}) {
            l->resize(87, 33);
            l->setFont(polices::police(polices::Famille::MsSansSerif, 13.5, true));
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        // Clear of the first label, which spans x 0 to 86. The 120 wide resize below does overlap,
        // but grab() draws one widget without its siblings.
        etiquette.move(100, 0);
        fenetre.show();
        // A QVERIFY here would only return from the constructor and let the test go on, so the
        // whole run is aborted instead.
        if (!QTest::qWaitForWindowExposed(&fenetre))
            qFatal("the window never showed");
    }
    template<typename F> void lesDeux(F &&f)
    {
        f(static_cast<QLabel &>(afficheur));
        f(etiquette);
    }
    // Empty when both draw the same; both pictures are then kept beside the test.
    QString difference()
    {
        // Both are drawn afresh on every call, and images of different sizes also count as
        // different.
        const QImage attendu = etiquette.grab().toImage();
        const QImage obtenu = afficheur.grab().toImage();
        if (obtenu == attendu)
            return {};
        obtenu.save(QStringLiteral("afficheur-obtenu.png"));
        attendu.save(QStringLiteral("afficheur-attendu.png"));
        return QStringLiteral("the clock's label differs from a QLabel showing \"%1\" (see "
                              "afficheur-obtenu.png and afficheur-attendu.png)")
            .arg(etiquette.text());
    }
};

} // namespace

void TestAfficheur::commeUneEtiquette_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("départ") << "0:00:00";
    QTest::newRow("tous les chiffres") << "1:23:45";
    QTest::newRow("neuf") << "9:59:59";
    QTest::newRow("un jour passé") << "25:03:07";
    QTest::newRow("plus large que le cadre") << "1234:56:78";
    QTest::newRow("vide") << "";
}

void TestAfficheur::commeUneEtiquette()
{
    QFETCH(QString, texte);
    Paire p;
    p.lesDeux([&](QLabel &l) { l.setText(texte); });
    QVERIFY2(p.difference().isEmpty(), qPrintable(p.difference()));
}

void TestAfficheur::suitLesChangements_data()
{
    // The number selects a case in suitLesChangements; one without a case would change nothing and
    // still pass.
    QTest::addColumn<int>("changement");
    QTest::newRow("police") << 0;
    QTest::newRow("couleur") << 1;
    QTest::newRow("désactivé") << 2;
    QTest::newRow("taille") << 3;
    QTest::newRow("sans cadre") << 4;
}

// A change after the label has drawn once: what it drew before must not stay.
void TestAfficheur::suitLesChangements()
{
    QFETCH(int, changement);
    Paire p;
    p.lesDeux([](QLabel &l) { l.setText(QStringLiteral("0:12:34")); });
    // This also makes both labels draw the text once, so that the second comparison tests an
    // update and not a first drawing.
    QVERIFY2(p.difference().isEmpty(), qPrintable(p.difference()));
    p.lesDeux([changement](QLabel &l) {
        switch (changement) {
        case 0:
            l.setFont(polices::police(polices::Famille::MsSansSerif, 8.25));
            break;
        case 1: {
            QPalette palette = l.palette();
            // WindowText colours the digits, Light and Dark the two edges of the sunken panel.
            palette.setColor(QPalette::WindowText, Qt::red);
            palette.setColor(QPalette::Light, Qt::green);
            palette.setColor(QPalette::Dark, Qt::blue);
            l.setPalette(palette);
            break;
        }
        case 2:
            l.setEnabled(false);
            break;
        case 3:
            l.resize(120, 40);
            break;
        case 4:
            // The frame's width drops to 0, so the text moves towards the corner as well.
            l.setFrameStyle(QFrame::NoFrame);
            break;
        }
    });
    QVERIFY2(p.difference().isEmpty(), qPrintable(p.difference()));
}

QTEST_MAIN(TestAfficheur)
#include "tst_afficheur.moc"
