// One whole scripted session through the window, every part of the program used once, with the
// real win sound: the program run under the leak checkers.
#include "bancsonore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace {

QWidget *fenetreDeHaut(const char *classe)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits(classe) && w->isVisible())
            return w;
    return nullptr;
}

// Closed windows that delete themselves go at the next turn of the event loop.
void laisserDetruire()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(1);
}

} // namespace

class TestPartieComplete : public QObject
{
    Q_OBJECT
private slots:
    void sessionEntiere();
};

void TestPartieComplete::sessionEntiere()
{
    BancSonore b;
    Jeu &jeu = *b.jeu;
    QVERIFY(QTest::qWaitForWindowExposed(&jeu));
    auto *menuTricher = jeu.findChild<QAction *>(QStringLiteral("MenuFichTricher"));
    auto *boutonAide = jeu.findChild<QPushButton *>(QStringLiteral("BoutonAide"));
    auto *pause = jeu.findChild<QCheckBox *>(QStringLiteral("Pause"));
    auto cellule
        = [&jeu](int c) { return jeu.findChild<Cellule *>(QStringLiteral("Carte(%1)").arg(c)); };
    auto cliquerParLaFenetre = [&](int c) {
        const QPoint centre = cellule(c)->mapTo(&jeu, cellule(c)->rect().center());
        QTest::mouseClick(jeu.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    };

    // Some turns, a cheat through the button and one through the menu, with their timers.
    for (int c : {5, 17, 30})
        cliquerParLaFenetre(c);
    boutonAide->click();
    jeu.Timer1_Timer();
    menuTricher->trigger();
    jeu.Timer1_Timer();
    jeu.Timer2_Timer();
    pause->click();
    b.horloge.avancer(std::chrono::seconds(30));
    pause->click();
    jeu.Minuterie4_Timer();
    jeu.MenuFiciNivFac_Click();

    // The help and the About window, opened and closed.
    jeu.MenuPoitAide_Click();
    QTRY_VERIFY(fenetreDeHaut("FenetreAide"));
    fenetreDeHaut("FenetreAide")->close();
    jeu.MenuPoitAProp_Click();
    QVERIFY(fenetreDeHaut("AboutBox"));
    QTest::qWait(50);
    fenetreDeHaut("AboutBox")->close();
    laisserDetruire();

    // A new game refused, then accepted, then played to the win through the window.
    b.boite.reponse = BoiteMessage::Non;
    jeu.MenuFichRecom_Click();
    b.boite.reponse = BoiteMessage::Oui;
    jeu.BoutonNouvPartie_Click();
    for (const auto &[a, p] : pairesRestantes(jeu.partie())) {
        cliquerParLaFenetre(a);
        cliquerParLaFenetre(p);
    }
    QCOMPARE(jeu.partie().NbPaires(), qint16(NbPairesParPartie));
    QCOMPARE(b.boite.boites.size(), 3);
    QCOMPARE(b.boite.boites.last().titre, QStringLiteral("Bravo !"));

    // Another game after the win, and the program closed from its menu.
    jeu.MenuFichRecom_Click();
    b.jouerUnePaire();
    QCOMPARE(jeu.partie().NbPaires(), qint16(1));
    jeu.findChild<QAction *>(QStringLiteral("MenuFichiQuitter"))->trigger();
    QVERIFY(!jeu.isVisible());
    QCOMPARE(b.boite.boites.size(), 4);
}

QTEST_MAIN(TestPartieComplete)
#include "tst_partie_complete.moc"
