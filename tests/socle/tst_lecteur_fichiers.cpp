// Reading the files that a help text names: regular files whole, anything else refused at once.
#include "socle/lecteurfichiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Its 19 bytes also serve as the size cap: a cap of 19 reads the file whole, a cap of 18 refuses
// it.
const QByteArray Contenu("Trois petits mots.\n");

// Puts `sorte` under the name `nom` in `dossier`; false when it cannot be made here.
bool preparer(const QTemporaryDir &dossier, const QString &nom, const QString &sorte)
{
    const QString chemin = dossier.filePath(nom);
    const QByteArray c = QFile::encodeName(chemin);
    if (sorte == u"file" || sorte == u"empty") {
        QFile f(chemin);
        // Writing the empty array returns 0, which is a success; only a negative result is an
        // error.
        return f.open(QIODevice::WriteOnly)
            && f.write(sorte == u"file" ? Contenu : QByteArray()) >= 0;
    }
    // The link's target is a relative name, resolved from the folder that holds the link, where
    // the inner call has just made the file.
    if (sorte == u"link to a file")
        return preparer(dossier, QStringLiteral("cible"), QStringLiteral("file"))
            && QFile::link(QStringLiteral("cible"), chemin);
    if (sorte == u"folder")
        return QDir().mkdir(chemin);
    if (sorte == u"pipe")
        return ::mkfifo(c.constData(), 0600) == 0;
    if (sorte == u"device")
        return QFile::link(QStringLiteral("/dev/zero"), chemin);
    if (sorte == u"socket") {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        // The path must leave room for its final null: with the 108 bytes Linux gives sun_path,
        // 107 characters are the longest that fit.
        if (size_t(c.size()) >= sizeof adresse.sun_path)
            return false;
        qstrcpy(adresse.sun_path, c.constData());
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool lie
            = s >= 0 && ::bind(s, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0;
        // Closing the socket leaves its name in the folder, and that name is what the reader
        // meets.
        if (s >= 0)
            ::close(s);
        return lie;
    }
    // "missing" succeeds by making nothing. An unknown kind returns false, which stops the calling
    // test instead of passing as a missing file.
    return sorte == u"missing";
}

// Takes every descriptor but `libres` under a lowered limit, and gives them back when it ends.
class TablePleine
{
public:
    explicit TablePleine(int libres)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_avant);
        rlimit basse = m_avant;
        // Only the soft limit is lowered, and never raised, so the destructor can put it back
        // without privilege. At 256, with just descriptors 0 to 2 in use, the loop below takes
        // 253.
        basse.rlim_cur = std::min<rlim_t>(m_avant.rlim_cur, 256);
        ::setrlimit(RLIMIT_NOFILE, &basse);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_pris.append(fd);
        // errno must be read before the closes below, which may change it. EMFILE shows that the
        // process's own limit ended the loop, not some other failure of open().
        m_plein = errno == EMFILE;
        for (int k = 0; k < libres && !m_pris.isEmpty(); ++k)
            ::close(m_pris.takeLast());
    }
    // Runs on an early return from a failed check too, so later rows find the descriptors and the
    // limit restored.
    ~TablePleine()
    {
        for (const int fd : m_pris)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &m_avant);
    }
    bool plein() const { return m_plein; }

private:
    rlimit m_avant{};
    QList<int> m_pris;
    bool m_plein = false;
};

} // namespace

// Both tests make one object named "f" in a fresh folder for each row and read it through
// LecteurFichiersSysteme: lire() checks the bytes and the size cap, cause() the error number
// handed back with the result.
class TestLecteurFichiers : public QObject
{
    Q_OBJECT
private slots:
    void lire_data();
    void lire();
    void cause_data();
    void cause();
};

void TestLecteurFichiers::lire_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<bool>("lu");
    QTest::addColumn<QByteArray>("attendu");
    const qint64 taille = Contenu.size();
    QTest::newRow("regular file") << "file" << taille << true << Contenu;
    QTest::newRow("one byte over the cap") << "file" << taille - 1 << false << QByteArray();
    // An empty file is a successful read of no bytes, distinct from the missing value that marks a
    // refusal.
    QTest::newRow("empty file") << "empty" << taille << true << QByteArray();
    QTest::newRow("link to a regular file") << "link to a file" << taille << true << Contenu;
    QTest::newRow("missing") << "missing" << taille << false << QByteArray();
    QTest::newRow("folder") << "folder" << taille << false << QByteArray();
    // Opening these would wait for a writer, or never reach an end.
    QTest::newRow("pipe with no writer") << "pipe" << taille << false << QByteArray();
    QTest::newRow("link to a device") << "device" << taille << false << QByteArray();
    QTest::newRow("socket") << "socket" << taille << false << QByteArray();
}

void TestLecteurFichiers::lire()
{
    QFETCH(QString, sorte);
    QFETCH(qint64, max);
    QFETCH(bool, lu);
    QFETCH(QByteArray, attendu);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QVERIFY(preparer(dossier, QStringLiteral("f"), sorte));

    LecteurFichiersSysteme lecteur;
    const std::optional<QByteArray> contenu
        = lecteur.lire(dossier.filePath(QStringLiteral("f")), max);
    QCOMPARE(contenu.has_value(), lu);
    if (lu)
        QCOMPARE(*contenu, attendu);
}

void TestLecteurFichiers::cause_data()
{
    QTest::addColumn<QString>("sorte");
    // -1 leaves the descriptor table alone; 0 or more fills it and then frees that many.
    QTest::addColumn<int>("libres");
    QTest::addColumn<bool>("lu");
    QTest::addColumn<int>("erreur");
    // Out of descriptors, the file is there all the same: the cause must say so.
    QTest::newRow("no descriptor left") << "file" << 0 << false << EMFILE;
    // A single free descriptor has to be enough, so the reader may not hold two at once.
    QTest::newRow("one descriptor left") << "file" << 1 << true << 0;
    QTest::newRow("missing") << "missing" << -1 << false << ENOENT;
    // On Linux, open() with a full table fails with EMFILE before it looks at the name, so ENOENT
    // here has to come from a check that needs no descriptor.
    QTest::newRow("missing, no descriptor left") << "missing" << 0 << false << ENOENT;
    QTest::newRow("read") << "file" << -1 << true << 0;
    // Refused for what it is, not by the system.
    QTest::newRow("folder") << "folder" << -1 << false << 0;
}

void TestLecteurFichiers::cause()
{
    QFETCH(QString, sorte);
    QFETCH(int, libres);
    QFETCH(bool, lu);
    QFETCH(int, erreur);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QVERIFY(preparer(dossier, QStringLiteral("f"), sorte));
    const QString chemin = dossier.filePath(QStringLiteral("f"));

    LecteurFichiersSysteme lecteur;
    // Starts at a value no row expects, so a reader that left it unset would fail even where 0 is
    // due.
    int obtenue = -1;
    std::optional<QByteArray> contenu;
    if (libres < 0) {
        contenu = lecteur.lire(chemin, Contenu.size(), obtenue);
    } else {
        // The table is full only within this block. The folder and file are made before it, and
        // the results compared after it, when descriptors are available again.
        const TablePleine table(libres);
        QVERIFY(table.plein());
        contenu = lecteur.lire(chemin, Contenu.size(), obtenue);
    }
    QCOMPARE(contenu.has_value(), lu);
    QCOMPARE(obtenue, erreur);
}

QTEST_GUILESS_MAIN(TestLecteurFichiers)
#include "tst_lecteur_fichiers.moc"
