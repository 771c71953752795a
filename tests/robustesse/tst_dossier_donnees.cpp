// The program reads its files from its data folder only: whatever the folder it was started from
// holds, and when the data folder itself cannot be read, one box says so and the game goes on.
#include "doubles/game/banc.h"
#include "fichiersabimes.h"
#include "socle/fichiers.h"

#include <QAction>
#include <QApplication>
#include <QDir>

namespace {

const QString FinDeBoite
    = QStringLiteral("\n\nLe jeu remplace ses images par des dessins simples et reste jouable.");

bool aideOuverte(const Banc &b)
{
    return b.jeu->fenetreAide() != nullptr && b.jeu->fenetreAide()->isVisible();
}

} // namespace

class TestDossierDonnees : public QObject
{
    Q_OBJECT
private slots:
    void dossierIllisible_data();
    void dossierIllisible();
    void rienDuDossierCourant();
};

void TestDossierDonnees::dossierIllisible_data()
{
    QTest::addColumn<QString>("genre");
    // The executable's folder, in a tree whose data folder is share/paironde: "games" beside it,
    // as once installed, or that folder itself, as with the files beside the program.
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << "absent"
                             << "share/paironde"
                             << "il n'existe pas";
    QTest::newRow("a file in its place") << "fichier"
                                         << "games"
                                         << "ce n'est pas un dossier";
    QTest::newRow("a link to nowhere") << "lien perdu"
                                       << "games"
                                       << "il n'existe pas";
    QTest::newRow("a link to itself") << "boucle"
                                      << "games"
                                      << "ses liens symboliques tournent en rond";
}

void TestDossierDonnees::dossierIllisible()
{
    QFETCH(QString, genre);
    QFETCH(QString, executable);
    QFETCH(QString, cause);
    // Started from a folder that holds every file of the game.
    DossierAbime courant;
    QTemporaryDir racine;
    const QDir r(racine.path());
    QVERIFY(r.mkpath(QStringLiteral("games")) && r.mkpath(QStringLiteral("share")));
    const QString donnees = r.filePath(QStringLiteral("share/paironde"));
    if (genre == QLatin1String("fichier")) {
        QFile f(donnees);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (genre == QLatin1String("lien perdu")) {
        QVERIFY(QFile::link(r.filePath(QStringLiteral("share/parti")), donnees));
    } else if (genre == QLatin1String("boucle")) {
        QVERIFY(QFile::link(donnees, donnees));
    }
    const QString avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(courant.chemin()));
    auto retour = qScopeGuard([&] { QDir::setCurrent(avant); });

    // The data folder as start-up finds it.
    Banc b(fichiers::dossierProgramme(r.filePath(executable)));
    QTRY_COMPARE(b.boite.boites.size(), qsizetype(1));
    QCOMPARE(b.boite.boites[0].texte,
             QStringLiteral("Le dossier des fichiers du jeu, « %1 », ne peut pas être lu : %2.")
                     .arg(donnees, cause)
                 + FinDeBoite);
    QCOMPARE(b.boite.boites[0].style, int(BoiteMessage::Information));
    for (int c = 0; c < NbCartes; ++c)
        QVERIFY(b.carte(c)->montreRemplacant());

    // The help is missing, from F1 and from the menu, and named where it was looked for.
    const QString aide = QStringLiteral("Le fichier d'aide « %1 » est introuvable ou illisible.\n"
                                        "Le jeu continue sans son aide.")
                             .arg(QDir(donnees).filePath(QStringLiteral("Paironde.hlp")));
    QTest::keyClick(b.jeu.get(), Qt::Key_F1);
    QTRY_COMPARE(b.boite.boites.size(), qsizetype(2));
    QCOMPARE(b.boite.boites[1].texte, aide);
    b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
    QTRY_COMPARE(b.boite.boites.size(), qsizetype(3));
    QCOMPARE(b.boite.boites[2].texte, aide);
    QVERIFY(!aideOuverte(b));

    // The game plays to its win, whose sound is asked for in the data folder.
    b.jouerJusquALaVictoire();
    QCOMPARE(b.boite.boites.last().titre, QStringLiteral("Bravo !"));
    QCOMPARE(b.fabrique->journal().value(0),
             QStringLiteral("open ") + QDir(donnees).filePath(QStringLiteral("Paironde1.Wav")));
}

void TestDossierDonnees::rienDuDossierCourant()
{
    // A readable data folder without its back, its pressed back and its help; the current folder
    // has them all.
    DossierAbime donnees;
    for (const char *f : {"CARTE.Ico", "CARTEC.Ico", "Paironde.hlp"})
        QVERIFY(donnees.abimer(QLatin1String(f), Degat::Manquant));
    DossierAbime courant;
    const QString avant = QDir::currentPath();
    auto retour = qScopeGuard([&] { QDir::setCurrent(avant); });

    // Started from the folder that holds them.
    QVERIFY(QDir::setCurrent(courant.chemin()));
    Banc b(donnees.chemin());
    QTRY_COMPARE(b.boite.boites.size(), qsizetype(1));
    QVERIFY(b.boite.boites[0].texte.startsWith(QStringLiteral("Ces images du jeu")));

    b.jeu->Couvrir();
    b.appuyer(3);
    QVERIFY(b.carte(3)->montreRemplacant());
    b.relacher(3);
    QVERIFY(!b.carte(3)->montreRemplacant());
    for (int c = 0; c < NbCartes; ++c)
        QVERIFY(c == 3 || b.carte(c)->montreRemplacant());

    QTest::keyClick(b.jeu.get(), Qt::Key_F1);
    QTRY_COMPARE(b.boite.boites.size(), qsizetype(2));
    QVERIFY(b.boite.boites[1].texte.contains(QStringLiteral("« Paironde.hlp »")));
    QVERIFY(!aideOuverte(b));

    b.jouerJusquALaVictoire();
    QCOMPARE(b.fabrique->journal().value(0), QStringLiteral("open Paironde1.Wav"));
}

QTEST_MAIN(TestDossierDonnees)
#include "tst_dossier_donnees.moc"
