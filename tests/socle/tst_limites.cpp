// The check at start against the limit on open files: at the limit the program starts, one short
// of it the program stops with one French line that says how many are left and how many it needs.
#include "socle/limites.h"

#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Verdict
{
    int statut = -1;
    QByteArray erreur;
};

// The start-up check with exactly `libres` descriptors left: in a child process that keeps only
// its three standard streams open, standard error into a pipe, under a limit three above them.
Verdict verifierAvec(int libres)
{
    int tube[2];
    if (::pipe(tube) != 0)
        return {};
    const pid_t enfant = ::fork();
    if (enfant < 0)
        return {};
    if (enfant == 0) {
        ::dup2(tube[1], STDERR_FILENO);
        const int nul = ::open("/dev/null", O_RDWR);
        ::dup2(nul, STDIN_FILENO);
        ::dup2(nul, STDOUT_FILENO);
        ::close_range(3, ~0U, 0);
        rlimit limite{};
        ::getrlimit(RLIMIT_NOFILE, &limite);
        limite.rlim_cur = rlim_t(3 + libres);
        if (::setrlimit(RLIMIT_NOFILE, &limite) != 0)
            ::_exit(99);
        ::_exit(limites::verifierAuDemarrage());
    }
    ::close(tube[1]);
    Verdict v;
    char tampon[512];
    for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        v.erreur.append(tampon, n);
    ::close(tube[0]);
    int etat = 0;
    if (::waitpid(enfant, &etat, 0) == enfant && WIFEXITED(etat))
        v.statut = WEXITSTATUS(etat);
    return v;
}

} // namespace

class TestLimites : public QObject
{
    Q_OBJECT
private slots:
    void verifierAuDemarrage_data();
    void verifierAuDemarrage();
};

void TestLimites::verifierAuDemarrage_data()
{
    QTest::addColumn<int>("libres");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("erreur");
    const auto refus = [](int libres) {
        return QStringLiteral("Paironde : le système ne permet d'ouvrir que %1 fichier(s) de plus, "
                              "il en faut au moins 20 pour démarrer.\n")
            .arg(libres);
    };
    QTest::newRow("plenty") << 64 << 0 << QString();
    // What a whole game takes, the sound and the accessibility bridge included.
    QTest::newRow("just enough") << 20 << 0 << QString();
    QTest::newRow("one short") << 19 << 1 << refus(19);
    // Not even the list of open files can be read.
    QTest::newRow("none") << 0 << 1 << refus(0);
}

void TestLimites::verifierAuDemarrage()
{
    QFETCH(int, libres);
    QFETCH(int, statut);
    QFETCH(QString, erreur);
    const Verdict v = verifierAvec(libres);
    QCOMPARE(v.statut, statut);
    QCOMPARE(QString::fromUtf8(v.erreur), erreur);
}

QTEST_APPLESS_MAIN(TestLimites)
#include "tst_limites.moc"
