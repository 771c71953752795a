// Which files the real devices agree to open, before any decoding: a sound that is missing, that
// is no regular file, or that its permissions forbid, each with its own code and box. Root reads
// every file, so the program drops to the user nobody first, as a player would run the game.
#include "doubles/plateforme/boiteenregistree.h"
#include "media/fabriquemodule.h"
#include "media/lecteurmedia.h"
#include "media/ressources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <grp.h>
#include <optional>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ErreurMci)

namespace {

constexpr uid_t personne = 65534;

bool refusable()
{
    return geteuid() != 0;
}

// A soft limit lowered for the time of one look, then given back.
class LimiteAbaissee
{
public:
    LimiteAbaissee(int ressource, rlim_t valeur) : m_ressource(ressource)
    {
        ::getrlimit(m_ressource, &m_avant);
        rlimit l = m_avant;
        l.rlim_cur = valeur;
        m_posee = ::setrlimit(m_ressource, &l) == 0;
    }
    ~LimiteAbaissee() { ::setrlimit(m_ressource, &m_avant); }
    LimiteAbaissee(const LimiteAbaissee &) = delete;
    LimiteAbaissee &operator=(const LimiteAbaissee &) = delete;
    bool posee() const { return m_posee; }

private:
    int m_ressource;
    rlimit m_avant{};
    bool m_posee = false;
};

// A size of /proc/self/status, "VmSize" for the address space or "VmData" for the data, in bytes.
quint64 tailleMemoire(const QByteArray &champ = "VmSize")
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &ligne : statut.readAll().split('\n'))
        if (ligne.startsWith(champ + ':'))
            return ligne.mid(champ.size() + 1).trimmed().split(' ').value(0).toULongLong() * 1024;
    return 0;
}

// Address space taken and never written, as the libraries' code and reservations are: it counts
// in the address space, not in the data.
class Reserve
{
public:
    explicit Reserve(std::size_t taille)
        : m_taille(taille), m_adresse(::mmap(nullptr, taille, PROT_NONE,
                                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))
    {
    }
    ~Reserve()
    {
        if (posee())
            ::munmap(m_adresse, m_taille);
    }
    Reserve(const Reserve &) = delete;
    Reserve &operator=(const Reserve &) = delete;
    bool posee() const { return m_adresse != MAP_FAILED; }

private:
    std::size_t m_taille;
    void *m_adresse;
};

// The number the next descriptor would take: a limit there leaves none, below every one open
// under it.
int premierLibre()
{
    const int d = ::dup(0);
    ::close(d);
    return d;
}

enum class Limite { Aucune, Memoire, Donnees, DonneesAuLarge, Descripteurs };

} // namespace
Q_DECLARE_METATYPE(Limite)

class TestAccesFichier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void acces_data();
    void acces();
    void sonInterditDonneSesTroisBoites();
    void sansDescripteurLibre();
    void ressourcesDUnSon_data();
    void ressourcesDUnSon();

private:
    QTemporaryDir m_dossier;
    ChargeurModule m_chargeur{{QStringLiteral(DOSSIER_BUILD)}};
};

void TestAccesFichier::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    // The devices look at the files as their user, who must reach the folder.
    QVERIFY(QFile::setPermissions(m_dossier.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ExeGroup | QFile::ExeOther));
    const QDir d(m_dossier.path());
    for (const char *nom : {"son.wav", "interdit.wav", "Paironde1.Wav", "cache/son.wav"}) {
        QVERIFY(d.mkpath(QFileInfo(d.filePath(nom)).path()));
        QFile f(d.filePath(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("RIFF") == 4);
    }
    for (const char *nom : {"interdit.wav", "Paironde1.Wav", "cache"})
        QVERIFY(QFile::setPermissions(d.filePath(nom), {}));
    QVERIFY(d.mkdir("dossier.wav"));
    QCOMPARE(mkfifo(QFile::encodeName(d.filePath("tube.wav")).constData(), 0666), 0);
    QVERIFY(QFile::link(d.filePath("tube.wav"), d.filePath("lientube.wav")));
    QVERIFY(QFile::link(d.filePath("son.wav"), d.filePath("lien.wav")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), d.filePath("zero.wav")));
    // Binding a socket leaves its name on the disk, closed or not.
    const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray nom = QFile::encodeName(d.filePath("prise.wav"));
    QVERIFY(prise >= 0 && nom.size() < qsizetype(sizeof adresse.sun_path));
    std::memcpy(adresse.sun_path, nom.constData(), std::size_t(nom.size()));
    const int lie = ::bind(prise, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse);
    ::close(prise);
    QCOMPARE(lie, 0);
    QVERIFY(QFile::link(d.filePath("absent.wav"), d.filePath("perdu.wav")));
    QVERIFY(QDir::setCurrent(m_dossier.path()));
}

void TestAccesFichier::cleanupTestCase()
{
    // Else the closed folder would stay behind.
    QFile::setPermissions(QDir(m_dossier.path()).filePath("cache"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestAccesFichier::acces_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<ErreurMci>("attendu");
    QTest::addColumn<bool>("refusParLesDroits");
    QTest::newRow("readable") << "son.wav" << ErreurMci::Aucune << false;
    QTest::newRow("link to a readable file") << "lien.wav" << ErreurMci::Aucune << false;
    QTest::newRow("missing") << "absent.wav" << ErreurMci::FichierIntrouvable << false;
    QTest::newRow("empty name") << "" << ErreurMci::FichierIntrouvable << false;
    QTest::newRow("dangling link") << "perdu.wav" << ErreurMci::FichierIntrouvable << false;
    // There, but no regular file: a sound read from it would never end, or never start.
    QTest::newRow("folder") << "dossier.wav" << ErreurMci::PasUnFichierOrdinaire << false;
    // Opening a pipe with no writer would block for ever.
    QTest::newRow("pipe") << "tube.wav" << ErreurMci::PasUnFichierOrdinaire << false;
    QTest::newRow("link to a pipe") << "lientube.wav" << ErreurMci::PasUnFichierOrdinaire << false;
    QTest::newRow("device") << "/dev/zero" << ErreurMci::PasUnFichierOrdinaire << false;
    QTest::newRow("link to a device") << "zero.wav" << ErreurMci::PasUnFichierOrdinaire << false;
    QTest::newRow("socket") << "prise.wav" << ErreurMci::PasUnFichierOrdinaire << false;
    QTest::newRow("mode 000") << "interdit.wav" << ErreurMci::AccesRefuse << true;
    QTest::newRow("in a folder closed to its user")
        << "cache/son.wav" << ErreurMci::AccesRefuse << true;
}

void TestAccesFichier::acces()
{
    QFETCH(QString, fichier);
    QFETCH(ErreurMci, attendu);
    QFETCH(bool, refusParLesDroits);
    if (refusParLesDroits && !refusable())
        QSKIP("root reads every file, and could not become nobody here");
    QCOMPARE(fabriqueModule(m_chargeur, QStringLiteral("fakesink"))->acces(fichier), attendu);
}

void TestAccesFichier::sonInterditDonneSesTroisBoites()
{
    if (!refusable())
        QSKIP("root reads every file, and could not become nobody here");
    Mci mci(fabriqueModule(m_chargeur, QStringLiteral("fakesink")));
    BoiteEnregistree boite;
    LecteurMedia lecteur(mci, boite);
    lecteur.FichierMedia = QStringLiteral("Paironde1.Wav");
    lecteur.JouerFichier();
    const auto texte = [](ErreurMci e) { return texteErreurMci(static_cast<quint32>(e)); };
    QCOMPARE(
        boite.textes(),
        QStringList({texte(ErreurMci::AccesRefuse) + " [Commande: open Paironde1.Wav alias wave]",
                     texte(ErreurMci::AliasInconnu) + " [Commande: play wave wait]",
                     texte(ErreurMci::AliasInconnu) + " [Commande: close wave]"}));
    // Not taken for a spoilt file.
    QVERIFY(texte(ErreurMci::AccesRefuse) != texte(ErreurMci::FormatIllisible));
}

void TestAccesFichier::sansDescripteurLibre()
{
    // An intact file that cannot be opened for want of descriptors is neither missing nor spoilt.
    const auto fabrique = fabriqueModule(m_chargeur, QStringLiteral("fakesink"));
    ErreurMci e = ErreurMci::Aucune;
    {
        const LimiteAbaissee plein(RLIMIT_NOFILE, rlim_t(premierLibre()));
        QVERIFY(plein.posee());
        e = fabrique->acces(QStringLiteral("son.wav"));
    }
    QCOMPARE(e, ErreurMci::TropDeFichiersOuverts);
}

void TestAccesFichier::ressourcesDUnSon_data()
{
    QTest::addColumn<Limite>("limite");
    QTest::addColumn<ErreurMci>("attendu");
    QTest::newRow("room enough") << Limite::Aucune << ErreurMci::Aucune;
    QTest::newRow("address space nearly used up")
        << Limite::Memoire << ErreurMci::MemoireInsuffisante;
    QTest::newRow("data nearly used up") << Limite::Donnees << ErreurMci::MemoireInsuffisante;
    // Under `ulimit -d`, only the data count: a large address space beside them is no reason.
    QTest::newRow("data with room, the address space beyond their limit")
        << Limite::DonneesAuLarge << ErreurMci::Aucune;
    QTest::newRow("two descriptors left")
        << Limite::Descripteurs << ErreurMci::TropDeFichiersOuverts;
}

void TestAccesFichier::ressourcesDUnSon()
{
    QFETCH(Limite, limite);
    QFETCH(ErreurMci, attendu);
    std::optional<LimiteAbaissee> abaissee;
    std::optional<Reserve> reserve;
    if (limite == Limite::Memoire) {
        abaissee.emplace(RLIMIT_AS, tailleMemoire() + (quint64(16) << 20));
    } else if (limite == Limite::Donnees) {
        abaissee.emplace(RLIMIT_DATA, tailleMemoire("VmData") + (quint64(16) << 20));
    } else if (limite == Limite::DonneesAuLarge) {
        reserve.emplace(std::size_t(1) << 30);
        QVERIFY(reserve->posee());
        abaissee.emplace(RLIMIT_DATA,
                         tailleMemoire("VmData") + ressources::memoireSon + (quint64(64) << 20));
    } else if (limite == Limite::Descripteurs) {
        abaissee.emplace(RLIMIT_NOFILE, rlim_t(premierLibre()) + 2);
    }
    QVERIFY(!abaissee || abaissee->posee());
    const ErreurMci e
        = ressources::suffisantes(ressources::memoireSon, ressources::descripteursSon);
    abaissee.reset();
    QCOMPARE(e, attendu);
}

int main(int argc, char *argv[])
{
    // Before anything else starts a thread: the whole program runs as nobody. A change of user
    // forbids tracing the process, which the leak checker of the sanitized build does.
    if (geteuid() == 0
        && (setgroups(0, nullptr) != 0 || setgid(personne) != 0 || setuid(personne) != 0))
        std::fprintf(stderr, "could not become nobody: the tests of permissions are skipped\n");
    prctl(PR_SET_DUMPABLE, 1);
    // A runtime folder of its own, rather than one Qt would make in /tmp and leave there.
    QTemporaryDir execution;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution.path()));
    QGuiApplication application(argc, argv);
    TestAccesFichier test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_acces_fichier.moc"
