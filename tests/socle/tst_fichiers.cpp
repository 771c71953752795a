// Where the program finds its own files: beside it in the build tree, under the prefix once
// installed in bin/ or, as the Debian package does, in games/; and that it reads them there only.
#include "socle/fichiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What illisible() says to a user who is not root, since root goes through any folder: the
// program itself when it is not root, else a child of it that has become `nobody`.
std::optional<QString> illisiblePourUnUtilisateur(const QString &dossier)
{
    if (::geteuid() != 0)
        return fichiers::illisible(dossier);
    int tube[2];
    if (::pipe(tube) != 0)
        qFatal("no pipe");
    const pid_t fils = ::fork();
    if (fils == 0) {
        ::close(tube[0]);
        constexpr uid_t personne = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(personne, personne, personne) != 0
            || ::setresuid(personne, personne, personne) != 0)
            ::_exit(2);
        const std::optional<QString> raison = fichiers::illisible(dossier);
        const QByteArray octets = raison ? raison->toUtf8() : QByteArray("-");
        const bool ecrit = ::write(tube[1], octets.constData(), octets.size()) == octets.size();
        ::_exit(ecrit ? 0 : 3);
    }
    ::close(tube[1]);
    QByteArray lus;
    char tampon[512];
    for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        lus.append(tampon, n);
    ::close(tube[0]);
    int statut = 0;
    ::waitpid(fils, &statut, 0);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return QStringLiteral("the child that is not root failed");
    if (lus == "-")
        return std::nullopt;
    return QString::fromUtf8(lus);
}

} // namespace

class TestFichiers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dossierProgramme_data();
    void dossierProgramme();
    void dossierIcones_data();
    void dossierIcones();
    void cheminDansLesDonnees_data();
    void cheminDansLesDonnees();
    void dossierIllisible_data();
    void dossierIllisible();
    void causes_data();
    void causes();

private:
    QTemporaryDir m_racine;
};

void TestFichiers::initTestCase()
{
    QVERIFY(m_racine.isValid());
    // Another user must reach the folders below.
    QVERIFY(QFile::setPermissions(
        m_racine.path(), QFile::permissions(m_racine.path()) | QFile::ExeOther | QFile::ExeGroup));
    const QDir r(m_racine.path());
    for (const char *d :
         {"construit/icons/hicolor", "usr/bin", "usr/games", "usr/share/paironde", "local/bin",
          "local/share/paironde", "vide", "ailleurs", "perdu/games", "perdu/share", "boucle/games",
          "boucle/share", "fichier/games", "fichier/share"})
        QVERIFY(r.mkpath(QLatin1String(d)));
    // The card back tells a folder of the program's files.
    for (const char *f : {"construit/CARTE.Ico", "local/bin/CARTE.Ico", "ailleurs/CARTE.Ico"}) {
        QFile carte(r.filePath(QLatin1String(f)));
        QVERIFY(carte.open(QIODevice::WriteOnly));
    }
    // Installed data folders that are there but cannot be read.
    QFile fichier(r.filePath(QStringLiteral("fichier/share/paironde")));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(r.filePath(QStringLiteral("perdu/share/parti")),
                        r.filePath(QStringLiteral("perdu/share/paironde"))));
    QVERIFY(QFile::link(r.filePath(QStringLiteral("boucle/share/paironde")),
                        r.filePath(QStringLiteral("boucle/share/paironde"))));
}

void TestFichiers::dossierProgramme_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("arbre de construction") << "construit"
                                           << "construit";
    QTest::newRow("installé dans bin") << "usr/bin"
                                       << "usr/share/paironde";
    QTest::newRow("paquet Debian, dans games") << "usr/games"
                                               << "usr/share/paironde";
    QTest::newRow("fichiers à côté avant le dossier installé") << "local/bin"
                                                               << "local/bin";
    // Nowhere: each missing file is then named beside the executable.
    QTest::newRow("nulle part") << "vide"
                                << "vide";
    // There but unreadable: the data folder still, which start-up names with its cause.
    QTest::newRow("installé, lien vers rien") << "perdu/games"
                                              << "perdu/share/paironde";
    QTest::newRow("installé, lien vers lui-même") << "boucle/games"
                                                  << "boucle/share/paironde";
    QTest::newRow("installé, un fichier à sa place") << "fichier/games"
                                                     << "fichier/share/paironde";
}

void TestFichiers::dossierProgramme()
{
    QFETCH(QString, executable);
    QFETCH(QString, attendu);
    const QDir r(m_racine.path());
    QCOMPARE(fichiers::dossierProgramme(r.filePath(executable)), r.filePath(attendu));
}

void TestFichiers::dossierIcones_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("attendu");
    // The build tree copies the icon theme beside the program; an install has it beside the
    // data folder, as the desktop finds it.
    QTest::newRow("arbre de construction") << "construit"
                                           << "construit/icons/hicolor";
    QTest::newRow("installé") << "usr/share/paironde"
                              << "usr/share/icons/hicolor";
    QTest::newRow("installé sous local") << "local/share/paironde"
                                         << "local/share/icons/hicolor";
}

void TestFichiers::dossierIcones()
{
    QFETCH(QString, programme);
    QFETCH(QString, attendu);
    const QDir r(m_racine.path());
    QCOMPARE(fichiers::dossierIcones(r.filePath(programme)), r.filePath(attendu));
}

void TestFichiers::cheminDansLesDonnees_data()
{
    QTest::addColumn<QString>("donnees");
    QTest::addColumn<QString>("nom");
    // Where the file is read, relative to the test's root; "/" starts a name given whole.
    QTest::addColumn<QString>("attendu");
    // Whether the name is kept as it is, since the data folder is the current one.
    QTest::addColumn<bool>("garde");
    QTest::newRow("a picture") << "usr/share/paironde"
                               << "CARTE.Ico"
                               << "usr/share/paironde/CARTE.Ico" << true;
    QTest::newRow("in a folder of the data") << "usr/share/paironde"
                                             << "aide/image.png"
                                             << "usr/share/paironde/aide/image.png" << true;
    // The folder the program was started from holds a CARTE.Ico: it is never the one read.
    QTest::newRow("not the starting folder's") << "vide"
                                               << "CARTE.Ico"
                                               << "vide/CARTE.Ico" << true;
    QTest::newRow("a folder that does not exist") << "absent"
                                                  << "CARTE.Ico"
                                                  << "absent/CARTE.Ico" << false;
    QTest::newRow("a file in the folder's place") << "ailleurs/CARTE.Ico"
                                                  << "CARTE.Ico"
                                                  << "ailleurs/CARTE.Ico/CARTE.Ico" << false;
    QTest::newRow("a name given whole") << "usr/share/paironde"
                                        << "/etc/hostname"
                                        << "/etc/hostname" << true;
    QTest::newRow("no name") << "usr/share/paironde"
                             << ""
                             << "" << true;
}

void TestFichiers::cheminDansLesDonnees()
{
    QFETCH(QString, donnees);
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    QFETCH(bool, garde);
    const QDir r(m_racine.path());
    const QString avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(r.filePath(QStringLiteral("ailleurs"))));
    // Given as the command line would, relative to where the program was started.
    fichiers::entrerDans(QStringLiteral("../") + donnees);
    const QString chemin = fichiers::chemin(nom);
    const QString lu = chemin.isEmpty() ? QString() : QFileInfo(chemin).absoluteFilePath();
    QDir::setCurrent(avant);
    QCOMPARE(fichiers::dossierDonnees(), r.filePath(donnees));
    QCOMPARE(chemin == nom, garde);
    QVERIFY(garde || QDir::isAbsolutePath(chemin));
    const QString voulu
        = attendu.isEmpty() || attendu.startsWith(u'/') ? attendu : r.filePath(attendu);
    QCOMPARE(lu, voulu);
}

void TestFichiers::dossierIllisible_data()
{
    QTest::addColumn<QString>("dossier");
    // The folder's mode; -1: no folder, -2: a file in its place, -3: as made, -4: a link to
    // itself in its place, -5: a link to nowhere in its place.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("cause");
    QTest::newRow("readable") << "lisible" << -3 << "";
    QTest::newRow("files reached by name only") << "parcours" << 0711 << "";
    QTest::newRow("another user's, 0700") << "prive" << 0700 << "ses droits d'accès l'interdisent";
    QTest::newRow("listed but not entered")
        << "liste" << 0644 << "ses droits d'accès l'interdisent";
    QTest::newRow("missing") << "absent" << -1 << "il n'existe pas";
    QTest::newRow("a file") << "fichier" << -2 << "ce n'est pas un dossier";
    QTest::newRow("a link to itself") << "boucle" << -4 << "ses liens symboliques tournent en rond";
    QTest::newRow("a link to nowhere") << "perdu" << -5 << "il n'existe pas";
    QTest::newRow("a name too long") << QString(300, u'd') << -1 << "son nom est trop long";
}

void TestFichiers::dossierIllisible()
{
    QFETCH(QString, dossier);
    QFETCH(int, mode);
    QFETCH(QString, cause);
    QTemporaryDir racine;
    QVERIFY(QFile::setPermissions(
        racine.path(), QFile::permissions(racine.path()) | QFile::ExeOther | QFile::ExeGroup));
    const QString chemin = QDir(racine.path()).filePath(dossier);
    // Without root, the test's own folder stands for another user's: closed to its owner too.
    if (mode == 0700 && ::geteuid() != 0)
        mode = 0;
    if (mode == -2) {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (mode == -4 || mode == -5) {
        const QString cible = mode == -4 ? chemin : chemin + QStringLiteral(".parti");
        QCOMPARE(
            ::symlink(QFile::encodeName(cible).constData(), QFile::encodeName(chemin).constData()),
            0);
    } else if (mode != -1) {
        QVERIFY(QDir().mkdir(chemin));
        if (mode >= 0)
            QCOMPARE(::chmod(QFile::encodeName(chemin).constData(), mode_t(mode)), 0);
    }
    const std::optional<QString> raison = illisiblePourUnUtilisateur(chemin);
    ::chmod(QFile::encodeName(chemin).constData(), 0700);
    if (cause.isEmpty()) {
        QCOMPARE(raison, std::nullopt);
        return;
    }
    QVERIFY(raison);
    // One sentence that names the folder, then says why.
    QCOMPARE(*raison,
             QStringLiteral("Le dossier des fichiers du jeu, « %1 », ne peut pas être lu : %2.")
                 .arg(chemin, cause));
}

void TestFichiers::causes_data()
{
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QString>("cause");
    QTest::newRow("EACCES") << EACCES << "ses droits d'accès l'interdisent";
    QTest::newRow("EPERM") << EPERM << "ses droits d'accès l'interdisent";
    QTest::newRow("ENOENT") << ENOENT << "il n'existe pas";
    QTest::newRow("ENOTDIR") << ENOTDIR << "ce n'est pas un dossier";
    // Any other is named by the system.
    QTest::newRow("EIO") << EIO << "le système refuse de l'ouvrir (%1)";
}

void TestFichiers::causes()
{
    QFETCH(int, erreur);
    QFETCH(QString, cause);
    if (cause.contains(QLatin1String("%1")))
        cause = cause.arg(QString::fromLocal8Bit(std::strerror(erreur)));
    QCOMPARE(fichiers::cause(erreur), cause);
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
