// Playing by keys through the real window: F6 to the board and back, the arrows, Home, End and
// Page Up and Down between the cards still on the board, Space and Enter turning a card as a click
// does, the focus leaving a pair before it goes, the frame of the card that has the focus, and the
// menus by F10 and Alt.
//
// The board of the seeded deal, by rows (each card, and where its partner stands):
//   38 28 27 26 15 12 30 35      38-7  28-5  27-22 26-0  15-11 12-20 30-10 35-21
//    0  1  4 11 14 13 31 36      1-9   4-32  14-31 13-24 36-19
//    7  8  2 21 17 22 32 37      8-39  2-3   17-6  37-33
//   25  3 10  9  6 18 33 29      25-16 18-34 29-23
//   24  5 20 23 16 19 34 39
#include "doubles/game/banc.h"
#include "doubles/plateforme/oreille.h"
#include "game/cadrefocus.h"
#include "game/regles/geometrie.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>

namespace {

struct Touche
{
    const char *nom;
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
};
const Touche Touches[] = {
    {"F3", Qt::Key_F3, Qt::NoModifier},
    {"F6", Qt::Key_F6, Qt::NoModifier},
    {"F10", Qt::Key_F10, Qt::NoModifier},
    {"Droite", Qt::Key_Right, Qt::NoModifier},
    {"Gauche", Qt::Key_Left, Qt::NoModifier},
    {"Haut", Qt::Key_Up, Qt::NoModifier},
    {"Bas", Qt::Key_Down, Qt::NoModifier},
    {"Début", Qt::Key_Home, Qt::NoModifier},
    {"Fin", Qt::Key_End, Qt::NoModifier},
    {"Ctrl+Début", Qt::Key_Home, Qt::ControlModifier},
    {"Ctrl+Fin", Qt::Key_End, Qt::ControlModifier},
    {"Page préc.", Qt::Key_PageUp, Qt::NoModifier},
    {"Page suiv.", Qt::Key_PageDown, Qt::NoModifier},
    // What the keypad gives with Num Lock off.
    {"Fin du pavé", Qt::Key_End, Qt::KeypadModifier},
    {"Ctrl+Droite", Qt::Key_Right, Qt::ControlModifier},
    {"Maj+Début", Qt::Key_Home, Qt::ShiftModifier},
    {"Espace", Qt::Key_Space, Qt::NoModifier},
    {"Entrée", Qt::Key_Return, Qt::NoModifier},
    {"Entrée du pavé", Qt::Key_Enter, Qt::KeypadModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    // What X11 gives for Shift+Tab.
    {"Maj+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Échap", Qt::Key_Escape, Qt::NoModifier},
    {"E", Qt::Key_E, Qt::NoModifier},
    {"I", Qt::Key_I, Qt::NoModifier},
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier},
    {"Alt+J", Qt::Key_J, Qt::AltModifier},
    {"Alt+?", Qt::Key_Question, Qt::AltModifier},
    {"F1", Qt::Key_F1, Qt::NoModifier},
};

const Touche &touche(const QString &nom)
{
    for (const Touche &t : Touches)
        if (nom == QString::fromUtf8(t.nom))
            return t;
    qFatal("no key named %s", qPrintable(nom));
}

// Where the keyboard's focus is, or where a window keeps it, in the words of the tables.
QString focus(QWidget *w = QApplication::focusWidget())
{
    if (auto *c = qobject_cast<Cellule *>(w))
        return QStringLiteral("carte %1").arg(c->index());
    if (qobject_cast<QMenuBar *>(w))
        return QStringLiteral("barre de menus");
    return w ? w->objectName() : QStringLiteral("personne");
}

// A card must never keep the focus as it leaves the board: notes every card hidden with it.
class TemoinDeRetrait : public QObject
{
public:
    explicit TemoinDeRetrait(const Banc &b)
    {
        for (int c = 0; c < NbCartes; ++c)
            b.carte(c)->installEventFilter(this);
    }
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && QApplication::focusWidget() == objet)
            cachesAvecLeFocus.append(static_cast<Cellule *>(objet)->index());
        return false;
    }
    QList<int> cachesAvecLeFocus;
};

} // namespace

// Plays gestures, separated by commas: "clic N" clicks card N with the mouse, "paire N" clicks
// card N and then its partner, and any other is the name of a key, typed where the focus is, or
// into the menu that is open.
void jouer(const Banc &b, const QString &gestes)
{
    for (const QString &geste : gestes.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QStringList mots = geste.split(QLatin1Char(' '));
        if (mots[0] == QLatin1String("clic")) {
            b.cliquer(mots[1].toInt());
        } else if (mots[0] == QLatin1String("paire")) {
            const int c = mots[1].toInt();
            b.cliquer(c);
            b.cliquer(b.partenaire(c));
        } else {
            const Touche &t = touche(geste);
            QWidget *cible = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                               : QApplication::focusWidget();
            QTest::keyClick(cible, t.touche, t.modificateurs);
        }
    }
}

// The main window, active, so that keys reach its focus.
struct BancActif : Banc
{
    BancActif()
    {
        jeu->activateWindow();
        if (!QTest::qWaitForWindowActive(jeu.get(), DelaiActivation))
            qFatal("the main window never became active");
    }

    void jouer(const QString &gestes) const { ::jouer(*this, gestes); }
    CadreFocus *cadre() const { return jeu->findChild<CadreFocus *>(); }
};

class TestClavier : public QObject
{
    Q_OBJECT
private slots:
    void ouVaLeFocus_data();
    void ouVaLeFocus();
    void horsDuPlateau_data();
    void horsDuPlateau();
    void toucheRetourneCommeUnClic_data();
    void toucheRetourneCommeUnClic();
    void toucheTenueRetourneUneFois();
    void commeLaSouris_data();
    void commeLaSouris();
    void apresLaVictoire();
    void lOrdreDuDessinReste();
    void cadreSeulementAvecLeFocus();
    void cadreVisibleSurChaqueFace();
    void menusAuClavier_data();
    void menusAuClavier();
    void lesMenusRendentLeFocus_data();
    void lesMenusRendentLeFocus();
    void indicesAuClavier_data();
    void indicesAuClavier();
    void plusDeCarteApresLaVictoire();
    void raccourcisDuBureau();
};

void TestClavier::ouVaLeFocus_data()
{
    QTest::addColumn<QString>("gestes");
    QTest::addColumn<QString>("attendu");
    // F6 to the board, and back.
    QTest::newRow("F6 sans carte retournée") << "F6"
                                             << "carte 38";
    QTest::newRow("F6 vers la carte retournée") << "clic 12, F6"
                                                << "carte 12";
    QTest::newRow("F6, la carte retournée partie") << "paire 38, F6"
                                                   << "carte 28";
    QTest::newRow("F6 et F6") << "F6, F6"
                              << "BoutonNouvPartie";
    QTest::newRow("F6 rend le focus au contrôle quitté") << "Tab, Tab, F6, F6"
                                                         << "Pause";
    // Tricher turned off meanwhile by the menu's cheat cannot take the focus back.
    QTest::newRow("F6 ne rend pas le focus à Tricher éteint") << "Tab, F6, F3, F6"
                                                              << "BoutonNouvPartie";
    QTest::newRow("Tab vers Recommencer") << "Tab, F6, Tab"
                                          << "BoutonNouvPartie";
    QTest::newRow("Maj+Tab vers Facile") << "F6, Maj+Tab"
                                         << "Option1";
    // The arrows, in reading order and at the ends.
    QTest::newRow("Droite") << "F6, Droite"
                            << "carte 28";
    QTest::newRow("Gauche au début") << "F6, Gauche"
                                     << "carte 38";
    QTest::newRow("Haut en haut") << "F6, Haut"
                                  << "carte 38";
    QTest::newRow("Bas") << "F6, Bas"
                         << "carte 0";
    QTest::newRow("Gauche vers la rangée d'avant") << "F6, Bas, Gauche"
                                                   << "carte 35";
    QTest::newRow("Droite vers la rangée suivante") << "F6, Bas, Gauche, Droite"
                                                    << "carte 0";
    QTest::newRow("Droite à la fin") << "clic 39, F6, Droite"
                                     << "carte 39";
    QTest::newRow("Bas en bas") << "clic 39, F6, Bas"
                                << "carte 39";
    QTest::newRow("Haut") << "clic 39, F6, Haut"
                          << "carte 29";
    // Over the places left by pairs.
    QTest::newRow("Droite passe une place vide") << "paire 28, F6, Droite"
                                                 << "carte 27";
    QTest::newRow("Gauche passe une place vide") << "paire 28, clic 27, F6, Gauche"
                                                 << "carte 38";
    QTest::newRow("Bas vers la colonne la plus proche") << "paire 0, F6, Bas"
                                                        << "carte 1";
    QTest::newRow("Bas, la gauche de deux colonnes aussi proches") << "paire 28, clic 3, F6, Bas"
                                                                   << "carte 24";
    QTest::newRow("Haut, la gauche de deux colonnes aussi proches")
        << "paire 26, F6, Bas, Droite, Droite, Haut"
        << "carte 27";
    const QString rangeeVide
        = QStringLiteral("paire 0, paire 1, paire 4, paire 11, paire 14, paire 13, paire 36, F6");
    QTest::newRow("Bas passe une rangée vide") << QString(rangeeVide + ", Bas") << "carte 7";
    QTest::newRow("Haut passe une rangée vide")
        << QString(rangeeVide + ", Bas, Haut") << "carte 38";
    // Home and End within the row, with Ctrl over the whole board; Page Up and Page Down to the
    // top and bottom rows.
    QTest::newRow("Fin") << "F6, Fin"
                         << "carte 35";
    QTest::newRow("Fin du pavé") << "F6, Fin du pavé"
                                 << "carte 35";
    QTest::newRow("Début") << "F6, Bas, Droite, Droite, Début"
                           << "carte 0";
    QTest::newRow("Début au début") << "F6, Début"
                                    << "carte 38";
    QTest::newRow("Fin à la fin") << "clic 39, F6, Fin"
                                  << "carte 39";
    QTest::newRow("Début passe les places vides") << "paire 0, paire 1, clic 11, F6, Début"
                                                  << "carte 4";
    QTest::newRow("Fin passe les places vides") << "paire 36, clic 14, F6, Fin"
                                                << "carte 31";
    QTest::newRow("Ctrl+Début") << "clic 39, F6, Ctrl+Début"
                                << "carte 38";
    QTest::newRow("Ctrl+Début au début") << "F6, Ctrl+Début"
                                         << "carte 38";
    QTest::newRow("Ctrl+Début passe les places vides")
        << "paire 38, paire 28, clic 39, F6, Ctrl+Début"
        << "carte 27";
    QTest::newRow("Ctrl+Fin") << "F6, Ctrl+Fin"
                              << "carte 39";
    QTest::newRow("Ctrl+Fin à la fin") << "clic 39, F6, Ctrl+Fin"
                                       << "carte 39";
    QTest::newRow("Ctrl+Fin passe les places vides") << "paire 39, F6, Ctrl+Fin"
                                                     << "carte 34";
    QTest::newRow("Page préc.") << "clic 39, F6, Page préc."
                                << "carte 35";
    QTest::newRow("Page préc. en haut") << "F6, Droite, Droite, Page préc."
                                        << "carte 27";
    QTest::newRow("Page préc. vers la colonne la plus proche")
        << "paire 35, clic 39, F6, Page préc."
        << "carte 30";
    QTest::newRow("Page préc., la gauche de deux colonnes aussi proches")
        << "paire 26, clic 23, F6, Page préc."
        << "carte 27";
    QTest::newRow("Page suiv.") << "F6, Page suiv."
                                << "carte 24";
    QTest::newRow("Page suiv. en bas") << "clic 39, F6, Page suiv."
                                       << "carte 39";
    QTest::newRow("Page suiv., la gauche de deux colonnes aussi proches")
        << "paire 12, clic 27, F6, Page suiv."
        << "carte 5";
    QTest::newRow("Page suiv. passe une rangée vide")
        << "paire 24, paire 5, paire 20, paire 23, paire 16, paire 19, paire 34, paire 39, F6, "
           "Page suiv."
        << "carte 3";
    // Ctrl and Shift with other keys move nothing.
    QTest::newRow("Ctrl+Droite") << "F6, Ctrl+Droite"
                                 << "carte 38";
    QTest::newRow("Maj+Début") << "F6, Droite, Maj+Début"
                               << "carte 28";
    // A pair leaves the board: its card with the focus gives it on.
    QTest::newRow("paire au clavier, vers la carte suivante") << "F6, Espace, Bas, Bas, Espace"
                                                              << "carte 8";
    QTest::newRow("paire à la souris, la première au focus") << "F6, Espace, clic 7"
                                                             << "carte 28";
    QTest::newRow("paire à la souris, vers la première carte jamais retournée")
        << "clic 39, F6, clic 8"
        << "carte 38";
    QTest::newRow("une paire passe les cartes déjà retournées")
        << "clic 28, clic 27, F6, Début, Espace, clic 7"
        << "carte 26";
    QTest::newRow("une paire ailleurs laisse le focus") << "F6, paire 12"
                                                        << "carte 38";
    QTest::newRow("les cartes qui restent après des paires") << "F6, paire 28, paire 27, Droite"
                                                             << "carte 26";
}

void TestClavier::ouVaLeFocus()
{
    QFETCH(QString, gestes);
    QFETCH(QString, attendu);
    BancActif b;
    TemoinDeRetrait temoin(b);
    b.jouer(gestes);
    QCOMPARE(focus(), attendu);
    QCOMPARE(temoin.cachesAvecLeFocus, QList<int>());
    // No key of these asks for a new game.
    QCOMPARE(b.boite.boites.size(), 0);
}

void TestClavier::horsDuPlateau_data()
{
    QTest::addColumn<QString>("nom");
    for (const char *nom : {"Début", "Fin", "Ctrl+Début", "Ctrl+Fin", "Page préc.", "Page suiv."})
        QTest::newRow(nom) << QString::fromUtf8(nom);
}

// With no card focused, the keys that move about the board leave the design's controls as they
// are.
void TestClavier::horsDuPlateau()
{
    QFETCH(QString, nom);
    BancActif b;
    b.jouer(QStringLiteral("clic 12"));
    const auto etat = [&b] {
        return QList<bool>{b.controle<QCheckBox>("Pause")->isChecked(),
                           b.controle<QRadioButton>("Option1")->isChecked(),
                           b.controle<QRadioButton>("Option2")->isChecked()};
    };
    const QList<bool> avant = etat();
    for (const char *controle : {"BoutonNouvPartie", "BoutonAide", "Pause", "Option1"}) {
        b.jeu->findChild<QWidget *>(QString::fromLatin1(controle))->setFocus(Qt::TabFocusReason);
        b.jouer(nom);
        QCOMPARE(focus(), QString::fromLatin1(controle));
        QCOMPARE(etat(), avant);
    }
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(1));
    QCOMPARE(b.jeu->partie().CarteRetournee(), qint16(12));
    QCOMPARE(b.boite.boites.size(), 0);
}

void TestClavier::toucheRetourneCommeUnClic_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("Espace") << "Espace";
    QTest::newRow("Entrée") << "Entrée";
    QTest::newRow("Entrée du pavé") << "Entrée du pavé";
}

void TestClavier::toucheRetourneCommeUnClic()
{
    QFETCH(QString, nom);
    const Touche &t = touche(nom);
    BancActif b;
    b.jouer(QStringLiteral("F6"));
    QTest::keyPress(QApplication::focusWidget(), t.touche, t.modificateurs);
    QCOMPARE(b.carte(38)->fichier(), QStringLiteral("CARTEC.Ico"));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(0));
    QTest::keyRelease(QApplication::focusWidget(), t.touche, t.modificateurs);
    QCOMPARE(b.carte(38)->fichier(), b.face(38));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(1));
    QCOMPARE(b.jeu->partie().CarteRetournee(), qint16(38));
    QCOMPARE(focus(), QStringLiteral("carte 38"));

    // The card turned last does nothing, not even its pressed back.
    QTest::keyPress(QApplication::focusWidget(), t.touche, t.modificateurs);
    QCOMPARE(b.carte(38)->fichier(), b.face(38));
    QTest::keyRelease(QApplication::focusWidget(), t.touche, t.modificateurs);
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(1));

    // The next one turns the one before face down.
    b.jouer(QStringLiteral("Droite"));
    QTest::keyClick(QApplication::focusWidget(), t.touche, t.modificateurs);
    QCOMPARE(b.carte(28)->fichier(), b.face(28));
    QCOMPARE(b.carte(38)->fichier(), QStringLiteral("CARTE.Ico"));
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 2"));
}

void TestClavier::toucheTenueRetourneUneFois()
{
    BancActif b;
    b.jouer(QStringLiteral("F6"));
    QWidget *carte = QApplication::focusWidget();
    const auto envoyer = [carte](QEvent::Type type, Qt::Key k, bool repetee) {
        QKeyEvent e(type, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString(),
                    repetee);
        QApplication::sendEvent(carte, &e);
    };
    // A key held down since before the card had the focus repeats on the card: it presses
    // nothing, and its release turns nothing.
    envoyer(QEvent::KeyPress, Qt::Key_Space, true);
    envoyer(QEvent::KeyRelease, Qt::Key_Space, true);
    envoyer(QEvent::KeyPress, Qt::Key_Space, true);
    envoyer(QEvent::KeyRelease, Qt::Key_Space, false);
    QCOMPARE(b.carte(38)->fichier(), QStringLiteral("CARTE.Ico"));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(0));

    envoyer(QEvent::KeyPress, Qt::Key_Space, false);
    // Held down: the platform repeats the key, and a second key comes meanwhile.
    for (int i = 0; i < 5; ++i) {
        envoyer(QEvent::KeyRelease, Qt::Key_Space, true);
        envoyer(QEvent::KeyPress, Qt::Key_Space, true);
    }
    envoyer(QEvent::KeyPress, Qt::Key_Return, false);
    envoyer(QEvent::KeyRelease, Qt::Key_Return, false);
    envoyer(QEvent::KeyPress, Qt::Key_Right, false);
    QCOMPARE(b.carte(38)->fichier(), QStringLiteral("CARTEC.Ico"));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(0));
    QCOMPARE(focus(), QStringLiteral("carte 38"));
    envoyer(QEvent::KeyRelease, Qt::Key_Space, false);
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(1));
    QCOMPARE(b.carte(38)->fichier(), b.face(38));

    // Pressed, then the focus leaves the card: the release belongs to the card pressed, as the
    // mouse's does, and the key's release where the focus has gone does nothing there.
    b.jouer(QStringLiteral("Droite"));
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
    b.jouer(QStringLiteral("Tab"));
    QCOMPARE(focus(), QStringLiteral("BoutonNouvPartie"));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(2));
    QCOMPARE(b.carte(28)->fichier(), b.face(28));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(b.boite.boites.size(), 0);
}

void TestClavier::commeLaSouris_data()
{
    // What happens first, then the same cards turned by the mouse or by keys, a pair among
    // them.
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("clavier");
    QTest::addColumn<QString>("souris");
    const QString clavier = QStringLiteral(
        "F6, Espace, Droite, Espace, Bas, Bas, Bas, Bas, Espace, Haut, Gauche, Espace, Espace, "
        "Haut, Droite, Entrée, Bas, Gauche, Espace");
    const QString souris
        = QStringLiteral("clic 38, clic 28, clic 5, clic 3, clic 3, clic 2, clic 10");
    QTest::newRow("en jeu") << "" << clavier << souris;
    QTest::newRow("pendant la révélation") << "triche" << clavier << souris;
    QTest::newRow("pendant la pause") << "pause" << clavier << souris;
}

void TestClavier::commeLaSouris()
{
    QFETCH(QString, avant);
    QFETCH(QString, clavier);
    QFETCH(QString, souris);
    // The window played by keys is made last, to be the active one.
    Banc parSouris;
    BancActif parClavier;
    for (const Banc *b : std::initializer_list<const Banc *>{&parClavier, &parSouris}) {
        if (avant == QLatin1String("triche"))
            b->controle<QPushButton>("BoutonAide")->click();
        else if (avant == QLatin1String("pause"))
            b->controle<QCheckBox>("Pause")->click();
    }
    parClavier.jouer(clavier);
    jouer(parSouris, souris);

    const Partie &k = parClavier.jeu->partie();
    const Partie &s = parSouris.jeu->partie();
    QCOMPARE(k.NbCoups(), s.NbCoups());
    QCOMPARE(k.NbPaires(), qint16(2));
    QCOMPARE(k.NbPaires(), s.NbPaires());
    QCOMPARE(k.CarteRetournee(), s.CarteRetournee());
    for (int c = 0; c < NbCartes; ++c) {
        QCOMPARE(parClavier.carte(c)->fichier(), parSouris.carte(c)->fichier());
        QCOMPARE(parClavier.carte(c)->isHidden(), parSouris.carte(c)->isHidden());
    }
    QCOMPARE(parClavier.etiquette("AfficheSco")->text(), parSouris.etiquette("AfficheSco")->text());
    QCOMPARE(parClavier.etiquette("Coup")->text(), parSouris.etiquette("Coup")->text());
}

void TestClavier::apresLaVictoire()
{
    BancActif b;
    b.jouerDesPaires(NbPairesParPartie - 1);
    QString focusPendantLaBoite;
    b.boite.pendant = [&] { focusPendantLaBoite = focus(); };
    // The last pair by keys: F6 finds its first card, Right the other.
    b.jouer(QStringLiteral("F6, Espace, Droite, Espace"));
    QCOMPARE(b.boite.boites.size(), 1);
    QCOMPARE(b.boite.boites[0].titre, QStringLiteral("Bravo !"));
    // Behind the box the focus stays on the card just turned: moved there before the box, a
    // screen reader would read the move between the box's title and its text, then the box again.
    QVERIFY2(focusPendantLaBoite.startsWith(QStringLiteral("carte ")),
             qPrintable(focusPendantLaBoite));
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(NbPairesParPartie));
    // No card is left: the focus is on Recommencer, which the win's box names, and stays there.
    QCOMPARE(focus(), QStringLiteral("BoutonNouvPartie"));
    const qint64 coups = b.jeu->partie().NbCoups();
    b.jouer(QStringLiteral("F6"));
    QCOMPARE(focus(), QStringLiteral("BoutonNouvPartie"));
    QVERIFY(!b.cadre()->isVisible());
    QCOMPARE(b.jeu->partie().NbCoups(), coups);

    // A new game brings the board back to the keys.
    b.boite.pendant = nullptr;
    b.jouer(QStringLiteral("Espace, F6"));
    QCOMPARE(b.boite.boites.last().titre, QStringLiteral("Attention"));
    QCOMPARE(focus(), QStringLiteral("carte 38"));
    b.jouer(QStringLiteral("Espace"));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(1));
}

void TestClavier::lOrdreDuDessinReste()
{
    BancActif b;
    QCOMPARE(focus(), QStringLiteral("BoutonNouvPartie"));
    // The mouse never gives a card the focus.
    b.cliquer(12);
    QCOMPARE(focus(), QStringLiteral("BoutonNouvPartie"));
    // After a visit to the board, Tab goes round the design's controls alone.
    b.jouer(QStringLiteral("F6, Droite, Tab"));
    QStringList tour;
    for (int i = 0; i < 8; ++i) {
        b.jouer(QStringLiteral("Tab"));
        tour.append(focus());
    }
    const QStringList cycle{"BoutonAide", "Pause", "Option1", "BoutonNouvPartie"};
    QCOMPARE(tour, cycle + cycle);
    tour.clear();
    for (int i = 0; i < 4; ++i) {
        b.jouer(QStringLiteral("Maj+Tab"));
        tour.append(focus());
    }
    QCOMPARE(tour, (QStringList{"Option1", "Pause", "BoutonAide", "BoutonNouvPartie"}));

    // Enter and Space on Recommencer still ask for a new game; Esc asks it from a card too.
    b.boite.reponse = BoiteMessage::Non;
    b.jouer(QStringLiteral("Entrée, Espace, F6, Échap"));
    QCOMPARE(b.boite.boites.size(), 3);
    for (const auto &boite : b.boite.boites)
        QCOMPARE(boite.texte, QStringLiteral("Voulez-vous vraiment recommencer ?"));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(1));
}

void TestClavier::cadreSeulementAvecLeFocus()
{
    BancActif b;
    CadreFocus *cadre = b.cadre();
    QVERIFY(cadre);
    QVERIFY(!cadre->isVisible());
    b.jouer(QStringLiteral("F6"));
    QVERIFY(cadre->isVisible());
    const int e = CadreFocus::Epaisseur;
    QCOMPARE(cadre->geometry(), b.carte(38)->geometry().adjusted(-e, -e, e, e));
    b.jouer(QStringLiteral("Bas"));
    QCOMPARE(cadre->geometry(), b.carte(0)->geometry().adjusted(-e, -e, e, e));
    // It takes nothing from the mouse: a click on the framed card turns it.
    b.cliquer(0);
    QCOMPARE(b.jeu->partie().CarteRetournee(), qint16(0));
    b.jouer(QStringLiteral("Tab"));
    QVERIFY(!cadre->isVisible());
    b.jouer(QStringLiteral("F6"));
    QVERIFY(cadre->isVisible());
    QCOMPARE(cadre->carte(), b.carte(0));
    b.jouer(QStringLiteral("F6"));
    QVERIFY(!cadre->isVisible());
}

void TestClavier::cadreVisibleSurChaqueFace()
{
    BancActif b;
    QWidget *fond = b.jeu->centralWidget();
    const auto image = [fond] { return fond->grab().toImage(); };
    const qreal k = b.jeu->devicePixelRatioF();
    // Points of the ring, from a cell's top left in the board's pixels: the middle of each side,
    // and a corner.
    const int e = CadreFocus::Epaisseur;
    const auto anneau = [&](int c) {
        const QRect r = b.carte(c)->geometry();
        return QList<QPoint>{{r.center().x(), r.top() - e / 2},
                             {r.center().x(), r.bottom() + e / 2 + 1},
                             {r.left() - e / 2, r.center().y()},
                             {r.right() + e / 2 + 1, r.center().y()},
                             {r.left() - e / 2, r.top() - e / 2}};
    };
    const auto jaune = [&](const QImage &i, QPoint p) {
        return i.pixelColor((QPointF(p) * k).toPoint()) == QColor(255, 255, 0);
    };
    b.jeu->Affiche();
    const QImage sans = image();
    b.jouer(QStringLiteral("F6"));
    for (int rang = 0; rang < NbCartes; ++rang) {
        const int c = geometrie::IndexCartes[rang / 8][rang % 8];
        QCOMPARE(focus(), QStringLiteral("carte %1").arg(c));
        const QImage avec = image();
        for (const QPoint &p : anneau(c)) {
            QVERIFY2(jaune(avec, p),
                     qPrintable(QStringLiteral("card %1 at %2, %3").arg(c).arg(p.x()).arg(p.y())));
            QVERIFY(!jaune(sans, p));
        }
        // The face itself is left as it is, inside the cell's border (at a scale of 1.5 the
        // border and the frame may share a screen pixel).
        const QRect r = b.carte(c)->geometry().adjusted(1, 1, -1, -1);
        const QRect face(QPoint(qCeil(r.left() * k), qCeil(r.top() * k)),
                         QPoint(qFloor((r.right() + 1) * k) - 1, qFloor((r.bottom() + 1) * k) - 1));
        QCOMPARE(avec.copy(face), sans.copy(face));
        b.jouer(QStringLiteral("Droite"));
    }
}

void TestClavier::menusAuClavier_data()
{
    QTest::addColumn<QString>("depuis");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("alt");
    QTest::newRow("F10 depuis Recommencer") << ""
                                            << "BoutonNouvPartie" << false;
    QTest::newRow("F10 depuis une carte") << "F6, Droite"
                                          << "carte 28" << false;
    QTest::newRow("Alt depuis Recommencer") << ""
                                            << "BoutonNouvPartie" << true;
    QTest::newRow("Alt depuis une carte") << "F6, Droite"
                                          << "carte 28" << true;
}

void TestClavier::menusAuClavier()
{
    QFETCH(QString, depuis);
    QFETCH(QString, attendu);
    QFETCH(bool, alt);
    BancActif b;
    b.jouer(depuis);
    QMenuBar *barre = b.jeu->menuBar();
    const auto selectionner = [&] {
        if (alt) {
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
        } else {
            b.jouer(QStringLiteral("F10"));
        }
    };
    selectionner();
    QCOMPARE(focus(), QStringLiteral("barre de menus"));
    QVERIFY(barre->activeAction());
    QCOMPARE(barre->activeAction()->text(), QStringLiteral("&Jeu"));
    QCOMPARE(b.cadre()->isVisible(), false);
    // Esc leaves the menu bar, and asks nothing.
    b.jouer(QStringLiteral("Échap"));
    QCOMPARE(focus(), attendu);
    QVERIFY(!barre->activeAction());
    QCOMPARE(b.boite.boites.size(), 0);
    // Down opens the menu chosen; Esc closes it, then leaves the menu bar.
    selectionner();
    b.jouer(QStringLiteral("Bas"));
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QCOMPARE(menu, b.jeu->findChild<QMenu *>(QStringLiteral("MenuFich")));
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(focus(), QStringLiteral("barre de menus"));
    b.jouer(QStringLiteral("Échap"));
    QCOMPARE(focus(), attendu);
    // The same key again leaves it too.
    selectionner();
    QCOMPARE(focus(), QStringLiteral("barre de menus"));
    selectionner();
    QCOMPARE(focus(), attendu);
    QCOMPARE(b.boite.boites.size(), 0);
}

void TestClavier::lesMenusRendentLeFocus_data()
{
    // From a card or a button, a visit to the menus ends where it began, however it went.
    QTest::addColumn<QString>("depuis");
    QTest::addColumn<QString>("visite");
    QTest::addColumn<QString>("attendu");
    const std::array<std::pair<const char *, const char *>, 2> departs{{
        {"F6, Droite", "carte 28"},
        {"Tab", "BoutonAide"},
    }};
    const std::array<const char *, 6> visites{
        "Alt+J, Échap, Échap",
        "Alt+J, Échap, Alt+?, Échap, Échap",
        "Alt+J, Droite, Échap, Échap",
        "F10, Alt+?, Échap, Échap",
        "Alt+J, Échap, Alt+J, Échap, Échap",
        "F10, Droite, Bas, Échap, Échap",
    };
    for (const auto &[depuis, attendu] : departs)
        for (const char *visite : visites)
            QTest::addRow("%s: %s", attendu, visite) << depuis << visite << attendu;
}

void TestClavier::lesMenusRendentLeFocus()
{
    QFETCH(QString, depuis);
    QFETCH(QString, visite);
    QFETCH(QString, attendu);
    BancActif b;
    b.jouer(depuis);
    QCOMPARE(focus(), attendu);
    b.jouer(visite);
    QVERIFY(!QApplication::activePopupWidget());
    // The window's own focus: the offscreen platform leaves the last menu the active window.
    QTRY_COMPARE(focus(b.jeu->focusWidget()), attendu);
    QVERIFY(!b.jeu->menuBar()->activeAction());
    QCOMPARE(b.boite.boites.size(), 0);
}

void TestClavier::indicesAuClavier_data()
{
    // Where nothing moves or changes on screen, a word says why; nothing is said where the move
    // shows by itself.
    QTest::addColumn<QString>("gestes");
    QTest::addColumn<QString>("entendu");
    QTest::addColumn<bool>("dit");
    QTest::addColumn<QString>("attendu");
    const QString bord = QStringLiteral("Bord du plateau");
    QTest::newRow("Gauche au début") << "F6, Gauche" << bord << true << "carte 38";
    QTest::newRow("Haut en haut") << "F6, Haut" << bord << true << "carte 38";
    QTest::newRow("Fin à la fin") << "clic 39, F6, Fin" << bord << true << "carte 39";
    QTest::newRow("Droite bouge en silence") << "F6, Droite" << bord << false << "carte 28";
    const QString deja = QStringLiteral("Carte déjà retournée");
    QTest::newRow("Espace sur la carte retournée")
        << "F6, Espace, Espace" << deja << true << "carte 38";
    QTest::newRow("Espace sur une autre")
        << "F6, Espace, Droite, Espace" << deja << false << "carte 28";
    QTest::newRow("I vers la première inconnue") << "I" << QString() << false << "carte 38";
    QTest::newRow("I passe les cartes retournées")
        << "clic 38, clic 28, I" << QString() << false << "carte 27";
    QTest::newRow("I depuis une carte") << "F6, I" << QString() << false << "carte 28";
    QTest::newRow("I depuis la dernière, vers le haut")
        << "clic 38, clic 39, F6, I" << QString() << false << "carte 28";
    QTest::newRow("E dit la partie")
        << "clic 38, E"
        << "Score : 0. Coup 1. Temps de jeu : 0:00:00" << true << "BoutonNouvPartie";
    QTest::newRow("Tricher dit où va le focus") << "Tab, Espace"
                                                << "Le focus passe à Pause" << true << "Pause";
}

void TestClavier::indicesAuClavier()
{
    QFETCH(QString, gestes);
    QFETCH(QString, entendu);
    QFETCH(bool, dit);
    QFETCH(QString, attendu);
    BancActif b;
    // The rows' cards make no pair among themselves.
    QVERIFY(b.partenaire(38) != 28 && b.partenaire(38) != 39 && b.partenaire(28) != 39);
    Oreille oreille;
    b.jouer(gestes);
    // What one handler asks is said in one go.
    const QString dits = oreille.ecouter().join(QLatin1String(" | "));
    if (!entendu.isEmpty())
        QVERIFY2(dits.contains(entendu) == dit, qPrintable(dits));
    QCOMPARE(focus(), attendu);
}

void TestClavier::plusDeCarteApresLaVictoire()
{
    BancActif b;
    b.jouerJusquALaVictoire();
    Oreille oreille;
    const QString avant = focus();
    b.jouer(QStringLiteral("F6"));
    QCOMPARE(oreille.ecouter(), QStringList{QStringLiteral("Plus aucune carte sur le plateau")});
    QCOMPARE(focus(), avant);
    b.jouer(QStringLiteral("I"));
    QCOMPARE(oreille.ecouter(), QStringList{QStringLiteral("Plus aucune carte sur le plateau")});
}

void TestClavier::raccourcisDuBureau()
{
    BancActif b;
    b.boite.reponse = BoiteMessage::Non;
    b.jouer(QStringLiteral("Ctrl+N"));
    QCOMPARE(b.boite.textes(), QStringList{QStringLiteral("Voulez-vous vraiment recommencer ?")});
    // The menu shows the design's key alone.
    QCOMPARE(b.jeu->findChild<QAction *>("MenuFichRecom")->shortcut(), QKeySequence(Qt::Key_F2));
    b.jouer(QStringLiteral("Ctrl+Q"));
    QVERIFY(!b.jeu->isVisible());
}

QTEST_MAIN(TestClavier)
#include "tst_clavier.moc"
