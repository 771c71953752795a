// The main window as it opens: places, looks, menus, focus, the deal and its pictures.
#include "doubles/game/banc.h"
#include "doubles/plateforme/bureausombre.h"
#include "game/aide/fenetreaide.h"
#include "plateforme/boitemessage.h"
#include "plateforme/images.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace {

// One control as the design gives it: the object name that findChild looks for, then left, top,
// width and height in twips. The values stay in twips until px converts them.
struct Attendu
{
    const char *nom;
    int gauche, haut, largeur, hauteur;
};

// The window's design, in twips, written out once more so the code's own table is checked.
const Attendu Controles[] = {
    {"Option2", 6180, 150, 870, 345},
    {"Option1", 7155, 135, 885, 405},
    {"Pause", 6630, 630, 1005, 435},
    {"BoutonAide", 3405, 3780, 975, 495},
    {"BoutonNouvPartie", 1185, 3765, 1335, 495},
    {"EtatAffichage(0)", 0, 4455, 6150, 405},
    {"EtatAffichage(1)", 6090, 4455, 1950, 390},
    {"Label1", 7680, 1185, 420, 435},
    {"AfficheSco", 6540, 1140, 1080, 465},
    {"temps", 6540, 2625, 1305, 495},
    {"Coup", 6570, 1815, 1425, 495},
};
// Card numbers by place on the table, row by row; each of 0 to 39 stands here once. Grille[3][5]
// is card 18, whose left is 120 + 720 * 5 = 3720 twips and top 240 + 720 * 3 = 2400, so pixel 248,
// 160.
const int Grille[5][8] = {
    {38, 28, 27, 26, 15, 12, 30, 35}, {0, 1, 4, 11, 14, 13, 31, 36},
    {7, 8, 2, 21, 17, 22, 32, 37},    {25, 3, 10, 9, 6, 18, 33, 29},
    {24, 5, 20, 23, 16, 19, 34, 39},
};

// Twips to pixels at 15 to the pixel. Option2 at 6180, 150, sized 870 by 345, becomes 412, 10,
// sized 58 by 23. The division drops any remainder, but the values in the tables above are
// multiples of 15, so none is lost.
QRect px(int l, int t, int w, int h)
{
    return QRect(l / 15, t / 15, w / 15, h / 15);
}

} // namespace

// Opens the main window and compares it with what the design asks for, then plays just enough to
// see the pictures change. Nearly every test works on a fresh window from Banc, which also records
// the message boxes and controls the shuffling; controls are found by object name, so renaming one
// breaks its lookup here. The tests need no order among themselves. Some are also run on small or
// scaled screens, so their expected values are worked out from the screen or the pixel ratio.
class TestFenetre : public QObject
{
    Q_OBJECT
private slots:
    void placesDesControles();
    void placesDesCartes();
    void cadreDeLaFenetre();
    void redimensionnerNeBougeRien();
    void proprietesDesControles_data();
    void proprietesDesControles();
    void tailleDessineeDesLegendes_data();
    void tailleDessineeDesLegendes();
    void arbreDesMenus();
    void ordreDuFocusEtEchap();
    void entreeEtEspaceSurLeBoutonAuFocus_data();
    void entreeEtEspaceSurLeBoutonAuFocus();
    void demarrage();
    void chaqueDonneReensemence();
    void afficheRecouvreAussiLesCartesCachees();
    void imagesLuesAChaqueAffichage();
    void lIconeEntiereApresLaPremiereImage();
    void imagesManquantes();
    void captureDEcran();
    void laTextureTelleQuElleEst();
    void cadreAutourDeChaqueImage_data();
    void cadreAutourDeChaqueImage();
    void placeSurLEcran();
    void chaqueFenetreTientSurLEcran_data();
    void chaqueFenetreTientSurLEcran();
};

void TestFenetre::placesDesControles()
{
    Banc b;
    QCOMPARE(b.jeu->centralWidget()->size(), QSize(537, 324));
    for (const Attendu &a : Controles) {
        auto *w = b.jeu->findChild<QWidget *>(QLatin1String(a.nom));
        QVERIFY2(w, a.nom);
        // geometry is relative to the parent, so the comparison after this one means something
        // just for a direct child of the central widget.
        QCOMPARE(w->parentWidget(), b.jeu->centralWidget());
        QCOMPARE(w->geometry(), px(a.gauche, a.haut, a.largeur, a.hauteur));
    }
}

void TestFenetre::placesDesCartes()
{
    Banc b;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 8; ++c) {
            const int carte = Grille[r][c];
            // The column rule would put card 26 at 120 + 720 * 3 = 2280 twips, pixel 152; it
            // stands at 2265, pixel 151. Card 11, one row below in the same column, follows the
            // rule and serves as the reference at the end.
            const int gauche = carte == 26 ? 2265 : 120 + 720 * c;
            QCOMPARE(b.carte(carte)->geometry(), px(gauche, 240 + 720 * r, 495, 495));
            QVERIFY(b.carte(carte)->isVisible());
            QVERIFY(b.carte(carte)->isEnabled());
        }
    }
    // Card 26 stands 15 twips (one pixel) left of its column.
    QCOMPARE(b.carte(26)->x() + 1, b.carte(11)->x());
}

void TestFenetre::cadreDeLaFenetre()
{
    Banc b;
    const Qt::WindowFlags f = b.jeu->windowFlags();
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(f & Qt::WindowMinimizeButtonHint);
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QCOMPARE(b.jeu->windowTitle(), QStringLiteral("Paironde v2.0"));
    QVERIFY(!b.jeu->windowIcon().isNull());
    // The client area, under the menu bar, has its top left at 975, 1650 twips.
    QCOMPARE(b.jeu->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(65, 110));
    // Fixed to the window manager at the design's size: the size hints it reads give that size
    // as both minimum and maximum, so it offers neither resize nor maximise.
    const QWindow *fenetre = b.jeu->windowHandle();
    QCOMPARE(fenetre->minimumSize(), b.jeu->size());
    QCOMPARE(fenetre->maximumSize(), b.jeu->size());
}

void TestFenetre::redimensionnerNeBougeRien()
{
    Banc b;
    // Taken before any resizing, from the bottom right card and the bottom right label, which a
    // stretching layout would be the first to move.
    const QRect carte = b.carte(39)->geometry();
    const QRect etat = b.etiquette("EtatAffichage(1)")->geometry();
    // Resized as by a window manager that ignores the size hints.
    for (const QSize taille : {QSize(900, 700), QSize(300, 200)}) {
        // The request goes to the QWindow because QWidget::resize would clamp it to the window's
        // minimum and maximum, which are equal here. One size is larger than the design and one
        // smaller.
        b.jeu->windowHandle()->resize(taille);
        // The new size comes back to the widget through an event, so it is polled; reading the
        // positions earlier could compare the old layout with itself.
        QTRY_COMPARE(b.jeu->size(), taille);
        QCOMPARE(b.carte(39)->geometry(), carte);
        QCOMPARE(b.etiquette("EtatAffichage(1)")->geometry(), etat);
    }
}

void TestFenetre::proprietesDesControles_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("taillePixels"); // 0: the window's own font
    QTest::addColumn<bool>("gras");
    QTest::addColumn<bool>("bordure");
    QTest::addColumn<QColor>("fond"); // invalid: transparent over the texture
    // The face of a button and the colour of a caption, where the design gives them.
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("encre");
    QTest::addColumn<bool>("actif");
    const QColor creme(255, 255, 192);
    const QColor gris(192, 192, 192);
    const QColor noir(0, 0, 0);
    // A default-built QColor is invalid, and the test asks isValid before comparing: an absent
    // colour is left unchecked for the face and the ink, while for the background it demands that
    // the control does not fill.
    const QColor aucun;
    // Option2 starts disabled, in step with the Difficile entry of the menu, which arbreDesMenus
    // expects to be disabled as well.
    QTest::newRow("Option2") << "Option2"
                             << "Difficile" << 0 << false << false << creme << creme << aucun
                             << false;
    QTest::newRow("Option1") << "Option1"
                             << "Facile" << 0 << false << false << creme << creme << noir << true;
    QTest::newRow("Pause") << "Pause"
                           << "Pause" << 16 << false << false << creme << creme << aucun << true;
    QTest::newRow("BoutonAide") << "BoutonAide"
                                << "Tricher" << 0 << false << false << aucun << aucun << aucun
                                << true;
    QTest::newRow("BoutonNouvPartie")
        << "BoutonNouvPartie"
        << "Recommencer" << 0 << false << false << aucun << gris << aucun << true;
    QTest::newRow("EtatAffichage(0)")
        << "EtatAffichage(0)"
        << "" << 16 << true << true << aucun << aucun << aucun << true;
    QTest::newRow("EtatAffichage(1)")
        << "EtatAffichage(1)"
        << "" << 16 << true << true << aucun << aucun << aucun << true;
    QTest::newRow("Label1") << "Label1"
                            << "Pts" << 16 << true << false << creme << aucun << aucun << true;
    QTest::newRow("AfficheSco") << "AfficheSco"
                                << "0" << 18 << true << true << aucun << aucun << aucun << true;
    QTest::newRow("temps") << "temps"
                           << "0:00:00" << 18 << true << true << aucun << aucun << aucun << true;
    QTest::newRow("Coup") << "Coup"
                          << "Coup 0" << 18 << true << true << aucun << aucun << aucun << true;
}

void TestFenetre::proprietesDesControles()
{
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    QFETCH(int, taillePixels);
    QFETCH(bool, gras);
    QFETCH(bool, bordure);
    QFETCH(QColor, fond);
    QFETCH(QColor, face);
    QFETCH(QColor, encre);
    QFETCH(bool, actif);
    // On a dark desktop, where the colours the design gives are not those of the system.
    const BureauSombre bureau;
    // Built after the dark desktop is in place and destroyed before it goes, so the window lives
    // its whole life under those colours. A control that merely inherited a system colour would
    // show it here.
    Banc b;
    auto *w = b.jeu->findChild<QWidget *>(nom);
    QVERIFY(w);
    // Labels and buttons have no common class with a text method, but both expose a text property,
    // so one line reads either.
    QCOMPARE(w->property("text").toString(), texte);
    QCOMPARE(w->isEnabled(), actif);
    // A size of 0 in the row stands for the window's own font, so Option1 is compared with the
    // window while Pause must have exactly 16.
    QCOMPARE(w->font().pixelSize(), taillePixels ? taillePixels : b.jeu->font().pixelSize());
    QCOMPARE(w->font().bold(), gras);
    if (auto *l = qobject_cast<QLabel *>(w)) {
        QCOMPARE(l->frameShape() != QFrame::NoFrame, bordure);
        // The mask drops the vertical part of the alignment, which is left free.
        QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    // Checked in both directions: a control with a background colour must fill itself, and one
    // without must not, or it would hide the texture beneath it.
    QCOMPARE(w->autoFillBackground(), fond.isValid());
    if (fond.isValid())
        QCOMPARE(w->palette().color(QPalette::Window), fond);
    if (face.isValid())
        QCOMPARE(w->palette().color(QPalette::Button), face);
    if (encre.isValid())
        QCOMPARE(w->palette().color(QPalette::WindowText), encre);
    // families gives the list of names asked for, not the font found. tailleDessineeDesLegendes
    // checks which one is really used.
    QVERIFY(b.jeu->font().families().contains(QStringLiteral("MS Sans Serif")));
    QVERIFY(w->font().families().contains(QStringLiteral("DejaVu Sans")));
}

void TestFenetre::tailleDessineeDesLegendes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("hauteur");
    // MS Sans Serif 8.25 is drawn in cells of 13 pixels, 9.75 in cells of 16.
    QTest::newRow("Option1") << "Option1" << 13;
    QTest::newRow("BoutonNouvPartie") << "BoutonNouvPartie" << 13;
    QTest::newRow("Pause") << "Pause" << 16;
}

void TestFenetre::tailleDessineeDesLegendes()
{
    QFETCH(QString, nom);
    QFETCH(int, hauteur);
    Banc b;
    auto *w = b.jeu->findChild<QWidget *>(nom);
    QVERIFY(w);
    // QFontInfo describes the font the system actually matched. Checked before the height, it
    // tells a missing font apart from a wrong size.
    QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(w->fontMetrics().height(), hauteur);
}

void TestFenetre::arbreDesMenus()
{
    Banc b;
    const QList<QAction *> haut = b.jeu->menuBar()->actions();
    QCOMPARE(haut.size(), 2);
    QCOMPARE(haut[0]->text(), QStringLiteral("&Jeu"));
    QCOMPARE(haut[1]->text(), QStringLiteral("&?"));

    struct Entree
    {
        QString texte;
        QKeySequence raccourci;
        bool actif;
    };
    // Flattens one menu level into rows that can be compared; separators become "-". A checkable
    // entry adds an extra row of its own, so a single one in the Jeu menu would give seven rows
    // instead of six and fail the size comparison.
    auto lire = [](QMenu *m) {
        QList<Entree> r;
        for (QAction *a : m->actions()) {
            if (a->isCheckable())
                r.append({QStringLiteral("coché ?"), {}, false});
            r.append({a->isSeparator() ? QStringLiteral("-") : a->text(), a->shortcut(),
                      a->isEnabled()});
        }
        return r;
    };
    const QList<Entree> jeu = lire(haut[0]->menu());
    const QList<Entree> attenduJeu = {{"Recommencer", QKeySequence(Qt::Key_F2), true},
                                      {"Trichier", QKeySequence(Qt::Key_F3), true},
                                      {"-", {}, true},
                                      {"Niveau", {}, true},
                                      {"-", {}, true},
                                      {"Quitter", {}, true}};
    // The sizes must agree before the loop, which indexes both lists with the same i. A failed
    // QCOMPARE leaves the function, so the loop is not reached with lists of different lengths.
    QCOMPARE(jeu.size(), attenduJeu.size());
    for (int i = 0; i < jeu.size(); ++i) {
        QCOMPARE(jeu[i].texte, attenduJeu[i].texte);
        QCOMPARE(jeu[i].raccourci, attenduJeu[i].raccourci);
        QCOMPARE(jeu[i].actif, attenduJeu[i].actif);
    }
    // Position 3 is the Niveau entry, as the comparisons just above have established. An entry
    // added before it would shift this index.
    QMenu *niveau = haut[0]->menu()->actions()[3]->menu();
    QVERIFY(niveau);
    const QList<Entree> niv = lire(niveau);
    QCOMPARE(niv.size(), 2);
    QCOMPARE(niv[0].texte, QStringLiteral("Facile"));
    QVERIFY(niv[0].actif);
    QCOMPARE(niv[1].texte, QStringLiteral("Difficile"));
    QVERIFY(!niv[1].actif);

    const QList<Entree> aide = lire(haut[1]->menu());
    QCOMPARE(aide.size(), 3);
    QCOMPARE(aide[0].texte, QStringLiteral("A propos"));
    QCOMPARE(aide[1].texte, QStringLiteral("-"));
    // Here F1 is part of the caption, spaces included. The action itself must carry no shortcut,
    // which the next check confirms.
    QCOMPARE(aide[2].texte, QStringLiteral("Aide       F1"));
    QVERIFY(aide[2].raccourci.isEmpty());
}

void TestFenetre::ordreDuFocusEtEchap()
{
    Banc b;
    b.jeu->activateWindow();
    // focusWidget is null as long as no window of the application is active, so the focus checks
    // and the key presses sent to it have to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    QCOMPARE(QApplication::focusWidget(), b.controle<QWidget>("BoutonNouvPartie"));
    // The order is a ring: from BoutonNouvPartie, which has the focus at opening, four presses of
    // Tab lead back to it. Option2 is absent because a disabled control does not take the focus.
    const char *ordre[] = {"BoutonAide", "Pause", "Option1", "BoutonNouvPartie"};
    for (const char *nom : ordre) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(nom));
    }
    // Esc, wherever the focus is, asks the new-game question.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The answer is set before the key press, since the question comes up while the key is being
    // handled. One more Tab has just moved the focus to BoutonAide, so Esc is tried away from the
    // button that had it at the start.
    b.boite.reponse = BoiteMessage::Non;
    QTest::keyClick(b.jeu.get(), Qt::Key_Escape);
    QCOMPARE(b.boite.boites.size(), 1);
    QCOMPARE(b.boite.boites[0].texte, QStringLiteral("Voulez-vous vraiment recommencer ?"));
    QCOMPARE(b.boite.boites[0].style, 3);
}

void TestFenetre::entreeEtEspaceSurLeBoutonAuFocus_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("Entrée") << int(Qt::Key_Return);
    // Qt gives the main Enter key and the one on the keypad different codes, so each needs its own
    // row.
    QTest::newRow("Entrée du pavé") << int(Qt::Key_Enter);
    QTest::newRow("Espace") << int(Qt::Key_Space);
}

void TestFenetre::entreeEtEspaceSurLeBoutonAuFocus()
{
    QFETCH(int, touche);
    Banc b;
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    b.boite.reponse = BoiteMessage::Annuler;
    // No Tab is pressed first: the focus is still on BoutonNouvPartie, so whichever key is tried
    // must press that button and bring up its question once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(touche));
    QCOMPARE(b.boite.boites.size(), 1);
    QCOMPARE(b.boite.boites[0].titre, QStringLiteral("Attention"));
}

void TestFenetre::demarrage()
{
    Banc b;
    // Opening the window moves the whole process to the data folder. absolutePath puts the
    // expected folder in the same form as currentPath.
    QCOMPARE(QDir::currentPath(), QDir(QStringLiteral(DOSSIER_DONNEES)).absolutePath());
    QCOMPARE(b.jeu->fichierAide(), QStringLiteral("Paironde.hlp"));
    QCOMPARE(b.jeu->TableIcones()[1], QStringLiteral("Jaune.Ico"));
    QCOMPARE(b.jeu->TableIcones()[13], QStringLiteral("Noirble.Ico"));
    QCOMPARE(b.jeu->TableIcones()[20], QStringLiteral("Vertfj.Ico"));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(0));
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 0"));
    QCOMPARE(b.jeu->partie().CarteRetournee(), AucuneCarte);
    // One reseeding belongs to the opening deal. chaqueDonneReensemence counts on from this 1 and
    // expects 2 after one more shuffle.
    QCOMPARE(b.hasard.reensemencements(), 1);
    for (int c = 0; c < NbCartes; ++c) {
        QCOMPARE(b.carte(c)->fichier(), QStringLiteral("CARTE.Ico"));
        QVERIFY(!b.carte(c)->montreRemplacant());
    }
    QVERIFY(b.boite.boites.isEmpty());
    // The timers are found by object name. Minuterie4 already runs when the window opens, while
    // Timer1 and Timer2 must still be idle.
    auto *minuterie = b.jeu->findChild<QTimer *>(QStringLiteral("Minuterie4"));
    QCOMPARE(minuterie->interval(), 900);
    QVERIFY(minuterie->isActive());
    QVERIFY(!b.jeu->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(!b.jeu->findChild<QTimer *>(QStringLiteral("Timer2"))->isActive());
    QVERIFY(b.controle<QRadioButton>("Option1")->isChecked());
    QVERIFY(!b.controle<QRadioButton>("Option2")->isChecked());
    QVERIFY(!b.controle<QCheckBox>("Pause")->isChecked());
}

void TestFenetre::chaqueDonneReensemence()
{
    Banc b;
    // Held by value, so that it still describes the opening deal once Melanger has made another.
    const auto premiere = b.jeu->partie().PaireCarte();
    b.jeu->Melanger();
    QCOMPARE(b.hasard.reensemencements(), 2);
    QVERIFY(b.jeu->partie().PaireCarte() != premiere);
}

void TestFenetre::afficheRecouvreAussiLesCartesCachees()
{
    Banc b;
    const int c = 3;
    // Clicking a card and then its partner completes a pair, which hides both; that is the
    // quickest way to get hidden cards for the rest of the test.
    const int p = b.partenaire(c);
    b.cliquer(c);
    b.cliquer(p);
    QVERIFY(b.carte(c)->isHidden());
    b.jeu->Affiche();
    // The card's picture changes although the card is hidden, and both halves of the pair show the
    // same file.
    QCOMPARE(b.carte(c)->fichier(), b.face(c));
    QCOMPARE(b.carte(p)->fichier(), b.carte(c)->fichier());
    // Covering changes the pictures of the hidden cards as well, but must not bring them back: the
    // last check finds the card still hidden.
    b.jeu->Couvrir();
    for (int k = 0; k < NbCartes; ++k)
        QCOMPARE(b.carte(k)->fichier(), QStringLiteral("CARTE.Ico"));
    QVERIFY(b.carte(c)->isHidden());
}

void TestFenetre::imagesLuesAChaqueAffichage()
{
    // Nothing is cached: a picture changed on disk shows at its next use.
    QTemporaryDir dossier;
    // The test works on its own copy because it deletes pictures further down; the data folder is
    // shared with the other tests.
    for (const QString &f : QDir(QStringLiteral(DOSSIER_DONNEES)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(DOSSIER_DONNEES "/") + f, dossier.filePath(f));
    Banc b(dossier.path());
    QVERIFY(!b.carte(0)->montreRemplacant());
    // The double-size picture goes too, so that no back is left on disk at either resolution.
    QFile::remove(dossier.filePath(QStringLiteral("CARTE.Ico")));
    QFile::remove(dossier.filePath(QStringLiteral("CARTE@2x.png")));
    b.jeu->Couvrir();
    QVERIFY(b.carte(0)->montreRemplacant());
}

void TestFenetre::lIconeEntiereApresLaPremiereImage()
{
    // The window shows with the design's 32 px picture; the icon's other sizes follow once the
    // first frame is drawn, so that decoding them does not hold it back.
    QTemporaryDir dossier;
    for (const QString &f : QDir(QStringLiteral(DOSSIER_DONNEES)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(DOSSIER_DONNEES "/") + f, dossier.filePath(f));
    const QString nom = QStringLiteral("essai.Paironde");
    // The usual layout of an icon theme: a folder for the size, then apps. The picture saved in it
    // is named after the desktop file name set below, which is how the two are matched.
    QVERIFY(QDir(dossier.path()).mkpath(QStringLiteral("icons/hicolor/48x48/apps")));
    QImage grande(48, 48, QImage::Format_ARGB32);
    grande.fill(Qt::red);
    QVERIFY(grande.save(dossier.filePath(QStringLiteral("icons/hicolor/48x48/apps/") + nom
                                         + QStringLiteral(".png"))));
    // The desktop file name belongs to the whole application, so the previous one is kept and put
    // back at the end for the tests that follow.
    const QString avant = QGuiApplication::desktopFileName();
    QGuiApplication::setDesktopFileName(nom);
    // The widths are sorted because the comparison is with an ordered list, and the order in which
    // an icon reports its sizes does not matter here.
    const auto tailles = [](const QWidget &w) {
        QList<int> t;
        for (const QSize &s : w.windowIcon().availableSizes())
            t.append(s.width());
        std::sort(t.begin(), t.end());
        return t;
    };
    // Built without Banc, whose window is already visible when a test receives it; here the icon
    // must be read before show. The doubles are declared first because the game uses their
    // services and must be destroyed before them.
    Doublures<> d(42);
    Jeu jeu(d.services(), dossier.path());
    QCOMPARE(tailles(jeu), QList<int>({32}));
    jeu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&jeu));
    // Polled, because the 48 px size arrives some time after the window is exposed. The 32 px
    // picture has to remain beside it.
    QTRY_COMPARE(tailles(jeu), QList<int>({32, 48}));
    QGuiApplication::setDesktopFileName(avant);
}

void TestFenetre::imagesManquantes()
{
    QTemporaryDir dossier;
    const QStringList absents = {"CARTE.Ico", "CARTEC.Ico", "Jaune.Ico", "Vertfj.Ico", "Noir.Ico"};
    for (const QString &f : QDir(QStringLiteral(DOSSIER_DONNEES)).entryList(QDir::Files)) {
        const bool absent = std::any_of(absents.begin(), absents.end(), [&](const QString &a) {
            return f.startsWith(QFileInfo(a).completeBaseName() + QLatin1Char('.'))
                || f.startsWith(QFileInfo(a).completeBaseName() + QLatin1Char('@'));
        });
        if (!absent)
            QFile::copy(QStringLiteral(DOSSIER_DONNEES "/") + f, dossier.filePath(f));
    }
    // A folder where a picture should be is no picture either.
    QDir(dossier.path()).mkdir(QStringLiteral("Noir.Ico"));

    Banc b(dossier.path());
    // The message may come after the window has opened, so it is waited for. One box names all the
    // absent pictures together, instead of one box for each.
    QTRY_COMPARE(b.boite.boites.size(), 1);
    const BoiteEnregistree::Boite boite = b.boite.boites[0];
    for (const QString &a : absents)
        QVERIFY2(boite.texte.contains(a), qPrintable(a));
    // A picture that was not left out must not be named, which a message listing the full set
    // would fail.
    QVERIFY(!boite.texte.contains(QStringLiteral("Bleu.Ico")));
    QCOMPARE(boite.style, 64);

    for (int c = 0; c < NbCartes; ++c)
        QVERIFY(b.carte(c)->montreRemplacant());
    // The game goes on with stand-ins, and says nothing more about it.
    const int c = 0;
    b.cliquer(c);
    b.cliquer(b.partenaire(c));
    // A pair still counts: matching does not depend on whether the faces could be loaded.
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(1));
    b.jeu->Affiche();
    // Still the box from the opening. The clicks and Affiche asked for absent pictures again
    // without a second message.
    QCOMPARE(b.boite.boites.size(), 1);
}

// The window's picture, as the README's screenshots are taken: the whole window at its size,
// every card showing the same back, then twenty different faces each shown twice.
void TestFenetre::captureDEcran()
{
    Banc b;
    const qreal echelle = b.jeu->devicePixelRatioF();
    // Cuts one card out of a picture of the whole window. Positions are logical and the picture is
    // physical, hence the factor: at scale 2 a card of 33 becomes a square of 66. mapTo counts
    // from the window's corner, so the menu bar is included.
    auto carteSur = [&](const QImage &image, int c) {
        const QRect place(b.carte(c)->mapTo(b.jeu.get(), QPoint()), b.carte(c)->size());
        return image.copy(QRect(place.topLeft() * echelle, place.size() * echelle));
    };

    const QImage dos = b.jeu->grab().toImage();
    QCOMPARE(dos.size(), b.jeu->size() * echelle);
    // Comparing each card with card 0 is enough to show that they are all alike. Any difference
    // would let a player tell cards apart from behind.
    for (int c = 1; c < NbCartes; ++c)
        QVERIFY2(carteSur(dos, c) == carteSur(dos, 0), qPrintable(QString::number(c)));
    QVERIFY(dos.save(QStringLiteral(DOSSIER_BUILD "/paironde.png")));

    b.jeu->Affiche();
    const QImage faces = b.jeu->grab().toImage();
    QList<QImage> vues;
    for (int c = 0; c < NbCartes; ++c) {
        const QImage face = carteSur(faces, c);
        QVERIFY2(face != carteSur(dos, c), qPrintable(QString::number(c)));
        QCOMPARE(face, carteSur(faces, b.partenaire(c)));
        // A face is added at its first appearance and found again when its partner's turn comes,
        // so forty cards leave twenty entries. Fewer would mean that two different pairs look the
        // same.
        if (!vues.contains(face))
            vues.append(face);
    }
    QCOMPARE(vues.size(), NbPairesParPartie);
    QVERIFY(faces.save(QStringLiteral(DOSSIER_BUILD "/paironde-faces.png")));
}

// The paving stones draw their file's pixels, whole or a part at a time as a clock tick repaints
// them, and the plain grey beyond them.
void TestFenetre::laTextureTelleQuElleEst()
{
    Banc b;
    auto *fond = b.jeu->findChild<QWidget *>(QStringLiteral("Fond"));
    QVERIFY(fond);
    const qreal echelle = fond->devicePixelRatioF();
    const QPixmap dessin = images::charger(QStringLiteral("Paves.Bmp"), echelle);
    // The expected picture is put in the format of the image painted below, so that the two sides
    // differ by their colours alone.
    const QImage attendue = dessin.toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!attendue.isNull());
    if (attendue.devicePixelRatio() != echelle)
        QSKIP("at this scale the texture is drawn scaled: its pixels are not the file's");
    // The part of the texture that the window can show, in physical pixels: the smaller of the two
    // sizes in each direction. Beyond it there is nothing in the file to compare with.
    const QRect texture(QPoint(), attendue.size().boundedTo(fond->size() * echelle));
    // The colours alone: the byte that RGB32 leaves unused may differ.
    const auto pixels = [](const QImage &image, const QRect &zone) {
        return image.copy(zone).convertToFormat(QImage::Format_ARGB32);
    };
    // Paints the background of a region into an image as large as the widget. DrawWindowBackground
    // without DrawChildren leaves out the controls and cards that would cover the stones.
    const auto peindre = [&](const QRegion &zone) {
        QImage image(fond->size() * echelle, QImage::Format_RGB32);
        // Set before render, which then works in logical coordinates and fills the physical pixels
        // of the image.
        image.setDevicePixelRatio(echelle);
        // Magenta marks what was not painted. A plain fill that appears nowhere in the background
        // shows up both holes in the region and painting outside it.
        image.fill(Qt::magenta);
        // Where it stands in the window: render puts the region's corner at the offset.
        fond->render(&image, zone.boundingRect().topLeft(), zone, QWidget::DrawWindowBackground);
        return image;
    };
    const QImage entiere = peindre(QRegion(fond->rect()));
    QCOMPARE(pixels(entiere, texture), pixels(attendue, texture));
    // The grey is looked for in the top right corner, and just when the window is wider than the
    // texture; otherwise the stones reach that corner.
    if (fond->width() * echelle > attendue.width())
        QCOMPARE(QColor(entiere.pixel(entiere.width() - 1, 0)), QColor(192, 192, 192));
    // A clock tick repaints a few pixels: the same ones.
    const QRect morceau(40, 30, 25, 12);
    const QImage partielle = peindre(QRegion(morceau));
    // The same piece in physical pixels: at scale 2, the area 25 by 12 at 40, 30 becomes 50 by 24
    // at 80, 60. It is compared with the same place in the file, so a texture restarted at the
    // piece's own corner would fail.
    const QRect repeint(morceau.topLeft() * echelle, morceau.size() * echelle);
    QCOMPARE(pixels(partielle, repeint), pixels(attendue, repeint));
    // The corner lies outside the piece, so it must still have the fill colour: a partial repaint
    // touches nothing else.
    QCOMPARE(QColor(partielle.pixel(0, 0)), QColor(Qt::magenta));
}

void TestFenetre::cadreAutourDeChaqueImage_data()
{
    QTest::addColumn<QString>("vue");
    QTest::newRow("back") << "back";
    QTest::newRow("pressed back") << "pressed";
    QTest::newRow("face") << "face";
    QTest::newRow("stand-in") << "stand-in";
}

void TestFenetre::cadreAutourDeChaqueImage()
{
    QFETCH(QString, vue);
    QTemporaryDir sansDos;
    // Links are enough here, since the test merely leaves one file out and changes none. Each link
    // is checked, because a failed one would take away another picture unnoticed.
    if (vue == QLatin1String("stand-in")) {
        for (const QString &f : QDir(QStringLiteral(DOSSIER_DONNEES)).entryList(QDir::Files))
            if (f != QStringLiteral("CARTE.Ico"))
                QVERIFY(QFile::link(QStringLiteral(DOSSIER_DONNEES "/") + f, sansDos.filePath(f)));
    }
    // The temporary folder is declared before the window and so outlives it, which matters because
    // pictures are read again during play.
    Banc b(vue == QLatin1String("stand-in") ? sansDos.path() : QStringLiteral(DOSSIER_DONNEES));
    const int c = 12;
    // The card is pressed and kept pressed, so that the picture taken below shows the held state;
    // cliquer also lets go and turns the card over.
    if (vue == QLatin1String("pressed"))
        b.appuyer(c);
    else if (vue == QLatin1String("face"))
        b.cliquer(c);
    // Guards the comparison: a picture that failed to load would otherwise be tested as if it were
    // the back or the face.
    QVERIFY(b.carte(c)->montreRemplacant() == (vue == QLatin1String("stand-in")));
    const QImage image = b.carte(c)->grab().toImage();
    const QRect cadre = image.rect();
    // A frame of one black pixel on each side...
    for (int x = 0; x < cadre.width(); ++x)
        for (int y : {0, cadre.height() - 1})
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::black));
    // The rows above covered the top and bottom edges; this covers the left and right ones. The
    // corners are checked twice.
    for (int y = 0; y < cadre.height(); ++y)
        for (int x : {0, cadre.width() - 1})
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::black));
    // ...and the picture stretched to all that is left inside it.
    const QImage dedans = image.copy(cadre.adjusted(1, 1, -1, -1));
    if (vue == QLatin1String("stand-in")) {
        QCOMPARE(dedans.pixelColor(0, 0), QColor(0, 0, 160));
        return;
    }
    // The expected inside is built from the file the card says it shows, stretched to the room
    // within the frame: a 33 pixel card leaves 31 by 31. It takes the format of the grabbed image
    // so that the two can be compared directly.
    QImage attendu(dedans.size(), dedans.format());
    // Black goes underneath because a picture may have transparent parts, and those must come out
    // black on the card.
    attendu.fill(Qt::black);
    {
        // The braces end the painter before the image is compared; until then it is still open on
        // that image.
        QPainter p(&attendu);
        p.drawPixmap(attendu.rect(), images::charger(b.carte(c)->fichier(), 1));
    }
    QCOMPARE(dedans, attendu);
    // Let go at the very end, since the card had to stay pressed while it was grabbed.
    if (vue == QLatin1String("pressed"))
        b.relacher(c);
}

void TestFenetre::placeSurLEcran()
{
    // Run on the usual screen, and on a 320x200 one (tst_fenetre_320x200).
    Banc b;
    b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAProp"))->trigger();
    QWidget *about = aboutOuverte();
    QVERIFY(about);
    // The available area leaves out panels and docks, so its corner need not be 0, 0; that is why
    // the small-screen case compares with its top left.
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // Both windows fit once the height reaches 600. The main window then has its design place, 975
    // / 15 = 65 and 1650 / 15 = 110, measured at the central widget because the menu bar lies
    // above it.
    if (ecran.height() >= 600) {
        // A screen that holds them leaves them at their design places.
        QCOMPARE(b.jeu->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(65, 110));
        QCOMPARE(about->geometry().topLeft(), QPoint(143, 29));
    } else {
        // Too small: their top left shows, the score and the buttons first.
        QCOMPARE(b.jeu->geometry().topLeft(), ecran.topLeft());
        QCOMPARE(about->geometry().topLeft(), ecran.topLeft());
    }
    about->close();
}

void TestFenetre::chaqueFenetreTientSurLEcran_data()
{
    // Run on the usual screen, and on 320x200 and 640x480 ones (tst_fenetre_320x200, _640x480).
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("controle");
    // For the main window the rows go through the controls a player needs, one at a time, so a
    // failure names the one that cannot be reached.
    for (const char *controle :
         {"BoutonNouvPartie", "BoutonAide", "Pause", "Option1", "AfficheSco", "temps", "Coup"})
        QTest::addRow("principale, %s", controle) << "principale" << controle;
    // The help window has no control to aim at: its row ends after the checks on size and place.
    QTest::newRow("aide") << "aide"
                          << "";
    QTest::newRow("à propos, BTN_OK") << "à propos"
                                      << "BTN_OK";
    QTest::newRow("images manquantes, OK") << "images manquantes"
                                           << "OK";
}

void TestFenetre::chaqueFenetreTientSurLEcran()
{
    QFETCH(QString, fenetre);
    QFETCH(QString, controle);
    // Stays empty. Given to Banc as the picture folder, it makes every picture missing.
    QTemporaryDir sansImages;
    Banc b(fenetre == QStringLiteral("images manquantes") ? sansImages.path()
                                                          : QStringLiteral(DOSSIER_DONNEES));
    QWidget *f = b.jeu.get();
    // The size of the design, kept wherever the screen holds it.
    QSize dessin(537, 324 + b.jeu->menuBar()->height());
    // Declared after b, so the box is destroyed before the window that is passed to preparer
    // below.
    std::unique_ptr<QMessageBox> boite;
    if (fenetre == QStringLiteral("aide")) {
        b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
        // The help window does not have to exist as soon as the action returns, so it is waited
        // for before its pointer is used.
        QTRY_VERIFY(b.jeu->fenetreAide());
        f = b.jeu->fenetreAide();
        dessin = QSize(560, 480);
    } else if (fenetre == QStringLiteral("à propos")) {
        b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAProp"))->trigger();
        f = aboutOuverte();
        dessin = QSize(325, 421);
    } else if (fenetre == QStringLiteral("images manquantes")) {
        // Every picture missing: the box's longest list.
        QTRY_VERIFY(!b.boite.boites.isEmpty());
        // Banc's message box merely records what it was told. The recorded text, style and title
        // are then used to prepare the real box, so that its true size can be measured.
        const BoiteEnregistree::Boite dite = b.boite.boites[0];
        QVERIFY(dite.texte.contains(QStringLiteral("Vertfj.Ico")));
        boite = BoiteMessageQt::preparer(dite.texte, dite.style, dite.titre, b.jeu.get());
        f = boite.get();
        // An invalid size switches off the comparison with the design further down: the box takes
        // its size from its text.
        dessin = QSize();
    }
    QVERIFY(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));

    const QRect ecran = f->screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so these must be on the screen too, not
    // just the contents.
    QVERIFY2(ecran.contains(f->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(f->width()).arg(f->height())));
    auto *zone = f->findChild<QScrollArea *>(QStringLiteral("defilement"));
    // Where the available area holds the design, the window must have exactly that size and no
    // scroll area. A 560 by 480 help window fits an area of 640 by 480, while on 320 by 200 it may
    // shrink and scroll.
    if (dessin.isValid() && dessin.width() <= ecran.width() && dessin.height() <= ecran.height()) {
        QCOMPARE(f->size(), dessin);
        QVERIFY(!zone);
    }
    if (controle.isEmpty())
        return;

    // The first button of the box is taken from its own list, while in the other windows the row's
    // name is looked up.
    QWidget *w = fenetre == QStringLiteral("images manquantes")
        ? static_cast<QWidget *>(boite->buttons().constFirst())
        : f->findChild<QWidget *>(controle);
    QVERIFY(w);
    // A player scrolls to it, then aims at it.
    if (zone)
        zone->ensureWidgetVisible(w, 0, 0);
    // Worked out after the scrolling, which moves the control within the window; a point taken
    // earlier would be out of date.
    const QPoint centre = w->mapTo(f, w->rect().center());
    QVERIFY2(f->rect().contains(centre),
             qPrintable(QStringLiteral("%1, %2").arg(centre.x()).arg(centre.y())));
    // childAt returns what lies on top at that point. Another widget covering the control would be
    // returned instead, even though the control is inside the window.
    QCOMPARE(f->childAt(centre), w);
    if (auto *bouton = qobject_cast<QAbstractButton *>(w)) {
        QSignalSpy clics(bouton, &QAbstractButton::clicked);
        // Sent to the window at that point rather than to the button, so the click finds its own
        // way as a player's would. One clicked signal proves that it arrived; for labels such as
        // temps the test ends with the check above.
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(clics.size(), 1);
    }
}

QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
