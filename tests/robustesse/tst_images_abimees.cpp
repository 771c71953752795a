// Spoilt pictures: the game starts, says once which card pictures it could not read, and plays on.
#include "doubles/game/banc.h"
#include "fichiersabimes.h"
#include "plateforme/images.h"
#include "socle/fichiers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

const QList<Degat> TousLesDegats{
    Degat::Manquant, Degat::Vide,        Degat::Tronque,         Degat::EnTeteCoupe,
    Degat::Texte,    Degat::Binaire,     Degat::Dossier,         Degat::TresGrand,
    Degat::PngGeant, Degat::IconeGeante, Degat::IconeTropPetite, Degat::Peripherique,
    Degat::Tube};

const QString TitreJeu = QStringLiteral("Paironde v2.0");

// One row per kind of damage.
void tableDesDegats()
{
    QTest::addColumn<Degat>("degat");
    for (Degat d : TousLesDegats)
        QTest::addRow("%s", qPrintable(nomDegat(d))) << d;
}

// What the cards show: the twenty faces, the back and the pressed back.
QStringList imagesDesCartes()
{
    QStringList l = DossierAbime().fichiers(QStringLiteral("*.Ico"));
    for (const QString &decor : {QStringLiteral("Paironde.Ico"), QStringLiteral("Apropos1.Ico"),
                                 QStringLiteral("Apropos2.Ico")})
        l.removeOne(decor);
    return l;
}

// The picture files a box names, one a line.
QSet<QString> fichiersNommes(const QString &texte)
{
    static const QRegularExpression nomDeFichier(QStringLiteral("^\\S+\\.(Ico|Bmp|png)$"));
    QSet<QString> noms;
    for (const QString &ligne : texte.split(u'\n'))
        if (nomDeFichier.match(ligne.trimmed()).hasMatch())
            noms.insert(ligne.trimmed());
    return noms;
}

// Lets the window's queued work run: the start-up box comes from the event loop.
void laisserTourner()
{
    QTest::qWait(1);
}

// A card, then its partner, through the window: one pair more on the score.
bool jouerUnePaire(Banc &b)
{
    const qint16 avant = b.jeu->partie().NbPaires();
    int a = 0;
    while (a < NbCartes && (b.carte(a)->isHidden() || a == b.jeu->partie().CarteRetournee()))
        ++a;
    if (a == NbCartes)
        return false;
    b.cliquer(a);
    b.cliquer(b.partenaire(a));
    return b.jeu->partie().NbPaires() == avant + 1
        && b.etiquette("AfficheSco")->text() == QString::number(avant + 1);
}

// Every cell that was given an unreadable file shows the stand-in drawing, and only those.
QString remplacantsFaux(Banc &b, const QSet<QString> &abimes)
{
    for (int c = 0; c < NbCartes; ++c) {
        const Cellule *cell = b.carte(c);
        if (cell->montreRemplacant() != abimes.contains(cell->fichier()))
            return QStringLiteral("card %1 shows %2 for %3")
                .arg(c)
                .arg(cell->montreRemplacant() ? "the stand-in" : "a picture", cell->fichier());
    }
    return {};
}

void ajouterLignes(const QStringList &fichiers)
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<Degat>("degat");
    for (const QString &f : fichiers)
        for (Degat d : TousLesDegats)
            QTest::addRow("%s %s", qPrintable(f), qPrintable(nomDegat(d))) << f << d;
}

} // namespace

class TestImagesAbimees : public QObject
{
    Q_OBJECT
private slots:
    void imageDeCarte_data();
    void imageDeCarte();
    void decor_data();
    void decor();
    void toutesLesImages_data();
    void toutesLesImages();
    void dessinDoubleTaille_data();
    void dessinDoubleTaille();
    void plusDeDescripteurs();
};

void TestImagesAbimees::imageDeCarte_data()
{
    ajouterLignes(imagesDesCartes());
}

void TestImagesAbimees::imageDeCarte()
{
    QFETCH(QString, fichier);
    QFETCH(Degat, degat);
    DossierAbime dossier;
    QVERIFY(dossier.abimer(fichier, degat));

    Banc b(dossier.chemin());
    laisserTourner();
    QCOMPARE(b.boite.boites.size(), 1);
    QCOMPARE(b.boite.boites[0].style, int(BoiteMessage::Information));
    QCOMPARE(b.boite.boites[0].titre, TitreJeu);
    QCOMPARE(fichiersNommes(b.boite.boites[0].texte), QSet<QString>{fichier});

    // The file is read again at every showing, and the player is not told again.
    const QSet<QString> abimes{fichier};
    b.jeu->findChild<QAction *>(QStringLiteral("MenuFichTricher"))->trigger();
    QCOMPARE(remplacantsFaux(b, abimes), QString());
    const int carte = b.jeu->partie().CarteRetournee() == 3 ? 4 : 3;
    b.appuyer(carte);
    QCOMPARE(remplacantsFaux(b, abimes), QString());
    b.relacher(carte);
    b.jeu->Timer1_Timer();
    QCOMPARE(remplacantsFaux(b, abimes), QString());
    QVERIFY(jouerUnePaire(b));
    QVERIFY(jouerUnePaire(b));
    laisserTourner();
    QCOMPARE(b.boite.boites.size(), 1);
}

void TestImagesAbimees::decor_data()
{
    ajouterLignes(DossierAbime().fichiers(QStringLiteral("*.Bmp"))
                  + QStringList{QStringLiteral("Paironde.Ico"), QStringLiteral("Apropos1.Ico"),
                                QStringLiteral("Apropos2.Ico")});
}

void TestImagesAbimees::decor()
{
    QFETCH(QString, fichier);
    QFETCH(Degat, degat);
    DossierAbime dossier;
    QVERIFY(dossier.abimer(fichier, degat));

    // The background, the window's icon and the About pictures are ornaments: the cards are
    // whole. The start-up box names the main window's own when they cannot be read.
    const bool illisible = images::charger(dossier.chemin(fichier), 1).isNull();
    const bool dansLaFenetre = !fichier.startsWith(QLatin1String("Apropos"));
    Banc b(dossier.chemin());
    laisserTourner();
    if (illisible && dansLaFenetre) {
        QCOMPARE(b.boite.boites.size(), 1);
        QCOMPARE(fichiersNommes(b.boite.boites[0].texte), QSet<QString>{fichier});
    } else {
        QCOMPARE(b.boite.boites.size(), 0);
    }
    QCOMPARE(remplacantsFaux(b, {}), QString());
    QVERIFY(jouerUnePaire(b));
    const qsizetype boites = b.boite.boites.size();

    b.jeu->MenuPoitAProp_Click();
    laisserTourner();
    QWidget *apropos = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != b.jeu.get() && w->isVisible() && w->windowTitle() == TitreJeu)
            apropos = w;
    QVERIFY(apropos);
    apropos->close();
    laisserTourner();
    QCOMPARE(b.boite.boites.size(), boites);
    QVERIFY(jouerUnePaire(b));
}

void TestImagesAbimees::toutesLesImages_data()
{
    tableDesDegats();
}

void TestImagesAbimees::toutesLesImages()
{
    QFETCH(Degat, degat);
    DossierAbime dossier;
    for (const QString &filtre :
         {QStringLiteral("*.Ico"), QStringLiteral("*.Bmp"), QStringLiteral("*.png")})
        for (const QString &f : dossier.fichiers(filtre))
            QVERIFY(dossier.abimer(f, degat));

    Banc b(dossier.chemin());
    laisserTourner();
    QCOMPARE(b.boite.boites.size(), 1);
    QStringList fenetre = imagesDesCartes();
    // Half a bitmap may still show as a picture.
    for (const QString &decor : {QStringLiteral("Paves.Bmp"), QStringLiteral("Paironde.Ico")})
        if (images::charger(dossier.chemin(decor), 1).isNull())
            fenetre << decor;
    QCOMPARE(fichiersNommes(b.boite.boites[0].texte),
             QSet<QString>(fenetre.cbegin(), fenetre.cend()));
    for (int paire = 0; paire < NbPairesParPartie; ++paire)
        QVERIFY(jouerUnePaire(b));
    QCOMPARE(b.boite.boites.size(), 2);
    QCOMPARE(b.boite.boites[1].titre, QStringLiteral("Bravo !"));
}

void TestImagesAbimees::dessinDoubleTaille_data()
{
    tableDesDegats();
}

void TestImagesAbimees::dessinDoubleTaille()
{
    QFETCH(Degat, degat);
    DossierAbime dossier;
    const QString dossierAvant = fichiers::dossierDonnees();
    fichiers::entrerDans(dossier.chemin());
    auto retour = qScopeGuard([&] { fichiers::entrerDans(dossierAvant); });

    // On a doubled screen a spoilt sharp drawing gives way to the icon itself.
    QVERIFY(dossier.abimer(QStringLiteral("Jaune@2x.png"), degat));
    const QPixmap icone = images::charger(QStringLiteral("Jaune.Ico"), 2);
    QVERIFY(!icone.isNull());
    QCOMPARE(icone.devicePixelRatio(), 1.0);

    // And a spoilt icon behind a sharp drawing is never read.
    QVERIFY(dossier.abimer(QStringLiteral("Noir.Ico"), degat));
    const QPixmap dessin = images::charger(QStringLiteral("Noir.Ico"), 2);
    QVERIFY(!dessin.isNull());
    QCOMPARE(dessin.devicePixelRatio(), 2.0);

    QVERIFY(dossier.abimer(QStringLiteral("Noir@2x.png"), degat));
    QVERIFY(images::charger(QStringLiteral("Noir.Ico"), 2).isNull());
}

QTEST_MAIN(TestImagesAbimees)
// Every descriptor taken while the window is made: the pictures are all there, and the box says
// that what ran out is the files the system lets the game open, not the pictures.
void TestImagesAbimees::plusDeDescripteurs()
{
    DossierAbime dossier;
    // The fonts are read first: what runs out here is for the game's own files.
    QFontDatabase::families();
    rlimit avant{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &avant) == 0);
    // A low limit, so that taking what is left costs little.
    const auto ouverts
        = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size();
    rlimit bas = avant;
    bas.rlim_cur = std::min<rlim_t>(avant.rlim_cur, rlim_t(ouverts) + 64);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &bas) == 0);
    std::vector<int> pris;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        pris.push_back(fd);
    QCOMPARE(errno, EMFILE);
    std::unique_ptr<Banc> b = std::make_unique<Banc>(dossier.chemin());
    for (int fd : pris)
        ::close(fd);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &avant) == 0);
    laisserTourner();
    QCOMPARE(b->boite.boites.size(), 1);
    const QString &texte = b->boite.boites[0].texte;
    QVERIFY2(texte.startsWith(QStringLiteral("Le système ne laisse pas le jeu ouvrir assez de "
                                             "fichiers pour lire ces images :")),
             qPrintable(texte));
    QVERIFY(!texte.contains(QStringLiteral("introuvables")));
    QVERIFY(fichiersNommes(texte).contains(imagesDesCartes().first()));
    // Once descriptors are free again, the pictures show.
    QVERIFY(jouerUnePaire(*b));
}

#include "tst_images_abimees.moc"
