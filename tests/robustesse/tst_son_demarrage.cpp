// The win sound on a machine spoilt under the program: GStreamer's cache and plug-ins, the
// process's limits, a stop of the whole process, the sound swapped for a pipe. Each case is a
// whole game won in a process of its own, which must end with status 0 within a bound, with the
// boxes that name the cause, and leave no process behind.
#include "doubles/media/fixtureswav.h"
#include "fichiersabimes.h"
#include "media/commandes/erreurmci.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QString Ouvrir = QStringLiteral("open Paironde1.Wav alias wave");
const QString Jouer = QStringLiteral("play wave wait");
const QString Fermer = QStringLiteral("close wave");

QString boite(ErreurMci e, const QString &commande)
{
    return texteErreurMci(quint32(e)) + QStringLiteral(" [Commande: ") + commande + u']';
}

// The three boxes of an open that failed for `cause`.
QStringList troisBoites(ErreurMci cause)
{
    return {boite(cause, Ouvrir), boite(ErreurMci::AliasInconnu, Jouer),
            boite(ErreurMci::AliasInconnu, Fermer)};
}

// GStreamer names its registry after the processor it was built for: the name is the one it
// gave the reference home's.
QString &nomRegistre()
{
    static QString nom;
    return nom;
}

// A home of its own: GStreamer's cache, plug-ins and the sound server's cookie go there.
struct Maison
{
    QTemporaryDir dossier;
    QString cache() const { return dossier.filePath(QStringLiteral(".cache")); }
    QString registres() const { return cache() + QStringLiteral("/gstreamer-1.0"); }
    QString registre() const { return registres() + u'/' + nomRegistre(); }
    QString greffons() const
    {
        return dossier.filePath(QStringLiteral(".local/share/gstreamer-1.0/plugins"));
    }
};

struct Issue
{
    bool fini = false;
    int statut = -1;
    qint64 duree = 0;
    // The boxes of the media layer, as "text [Commande: ...]".
    QStringList boitesMci;
    bool bravo = false;
    // The pairs found, as the game counted them once the win was over.
    int paires = -1;
    // Processes left behind, by name: they came to the test as orphans.
    QStringList restants;
    QString sortie;
};

// Whether a process has ended and only waits to be reaped.
bool mort(pid_t pid)
{
    QFile etat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!etat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray texte = etat.readAll();
    const qsizetype fin = texte.lastIndexOf(')');
    return fin < 0 || texte.mid(fin + 2, 1) == "Z";
}

// The processes that were the helper's and were left to this one still running, stopped and
// reaped. A scanner the helper killed as it ended comes here to be reaped: it is no process left.
QStringList orphelins()
{
    QStringList noms;
    const QDir taches(QStringLiteral("/proc/self/task"));
    for (const QString &tache : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile enfants(taches.filePath(tache + QStringLiteral("/children")));
        if (!enfants.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &mot : enfants.readAll().simplified().split(' ')) {
            const pid_t pid = mot.toInt();
            if (pid <= 0)
                continue;
            QFile nom(QStringLiteral("/proc/%1/comm").arg(pid));
            // SIGKILL takes a moment.
            for (int i = 0; i < 200 && !mort(pid); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!mort(pid))
                noms.append(nom.open(QIODevice::ReadOnly)
                                ? QString::fromUtf8(nom.readAll().trimmed())
                                : QString::number(pid));
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    return noms;
}

// Wins a game in `donnees` with the home `maison`, under the limits given to prlimit; `pendant`
// runs once the win's box is up.
Issue gagner(const Maison &maison, const QString &donnees, const QStringList &limites = {},
             int delai = 20000, bool fermer = false, int borne = 60000,
             const std::function<void(qint64 pid)> &pendant = {}, const QString &sortie = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), maison.dossier.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), maison.cache());
    env.insert(QStringLiteral("XDG_DATA_HOME"), maison.dossier.filePath(".local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.dossier.filePath(".config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char *v : {"GST_REGISTRY", "GST_REGISTRY_1_0", "GST_PLUGIN_PATH"})
        env.remove(QLatin1String(v));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{donnees, QString::number(delai),
                          fermer ? QStringLiteral("fermer") : QStringLiteral("-")};
    if (!sortie.isEmpty())
        arguments.append(sortie);
    if (limites.isEmpty()) {
        p.start(QStringLiteral(GAIN_SONORE), arguments);
    } else {
        p.start(QStringLiteral("prlimit"),
                QStringList(limites)
                    << QStringLiteral("--") << QStringLiteral(GAIN_SONORE) << arguments);
    }
    QElapsedTimer montre;
    montre.start();
    Issue issue;
    if (!p.waitForStarted())
        return issue;
    if (pendant) {
        while (!issue.sortie.contains(QStringLiteral("Bravo !")) && p.state() == QProcess::Running
               && montre.elapsed() < borne) {
            p.waitForReadyRead(100);
            issue.sortie += QString::fromUtf8(p.readAllStandardOutput());
        }
        pendant(p.processId());
    }
    issue.fini = p.waitForFinished(int(std::max<qint64>(0, borne - montre.elapsed())));
    issue.duree = montre.elapsed();
    if (!issue.fini) {
        p.kill();
        p.waitForFinished();
    }
    issue.statut = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    issue.sortie += QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &ligne : issue.sortie.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype barre = ligne.indexOf(QStringLiteral(" | "));
        const QString titre = ligne.left(barre);
        const QString texte = ligne.mid(barre + 3);
        if (titre == u"Erreur MCI")
            issue.boitesMci.append(texte);
        else if (titre == u"Bravo !")
            issue.bravo = true;
        else if (titre == u"fin")
            issue.paires = texte.toInt();
    }
    issue.restants = orphelins();
    return issue;
}

// The game went on to its end and the process ended by itself, with nothing left behind.
QString defautDeFin(const Issue &issue, bool jusquAuBout = true)
{
    if (!issue.fini)
        return QStringLiteral("still running after %1 ms").arg(issue.duree);
    if (issue.statut != 0)
        return QStringLiteral("status %1: %2").arg(issue.statut).arg(issue.sortie);
    if (!issue.bravo || (jusquAuBout && issue.paires != 20))
        return QStringLiteral("the game did not go on to its end: ") + issue.sortie;
    if (!issue.restants.isEmpty())
        return QStringLiteral("left behind: ") + issue.restants.join(u' ');
    return {};
}

enum class Cache { Tube, Geant, GreffonBloquant };

// The sleep of a paced output per buffer, in microseconds: about the length of a buffer of the
// sound, so that it lasts its own length.
constexpr int pasSortie = 100000;

} // namespace
Q_DECLARE_METATYPE(Cache)

class TestSonDemarrage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void demarrageAbime_data();
    void demarrageAbime();
    void limites_data();
    void limites();
    void arretEtReprise();
    void echangeContreUnTube_data();
    void echangeContreUnTube();
    void tropPeuDeFichiersAuDemarrage_data();
    void tropPeuDeFichiersAuDemarrage();

private:
    // A home whose registry GStreamer has built: the cases that are not about the start begin
    // from it.
    void prete(const Maison &maison) const;
    Maison m_reference;
};

void TestSonDemarrage::initTestCase()
{
    // What the helper leaves behind comes to this process, to be seen and stopped.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    QVERIFY(m_reference.dossier.isValid());
    // The first sound of a fresh home builds GStreamer's registry and plays without a box.
    const Issue issue = gagner(m_reference, QStringLiteral(DOSSIER_DONNEES));
    QVERIFY2(defautDeFin(issue).isEmpty(), qPrintable(defautDeFin(issue)));
    QCOMPARE(issue.boitesMci, QStringList());
    const QStringList registres
        = QDir(m_reference.registres()).entryList({QStringLiteral("registry.*.bin")}, QDir::Files);
    QCOMPARE(registres.size(), 1);
    nomRegistre() = registres.first();
}

void TestSonDemarrage::prete(const Maison &maison) const
{
    QVERIFY(QDir().mkpath(QFileInfo(maison.registre()).path()));
    QVERIFY(QFile::copy(m_reference.registre(), maison.registre()));
}

void TestSonDemarrage::demarrageAbime_data()
{
    QTest::addColumn<Cache>("cache");
    QTest::addColumn<int>("delai");
    QTest::addColumn<bool>("fermer");
    QTest::addColumn<QStringList>("boites");
    // Opened with a blocking open, a pipe would keep GStreamer's start waiting for a writer.
    QTest::newRow("pipe at the registry")
        << Cache::Tube << 20000 << false << troisBoites(ErreurMci::RegistreAbime);
    // 64 bytes of a real registry, then zeros: read, it grows memory for minutes.
    QTest::newRow("registry of 6 GB")
        << Cache::Geant << 20000 << false << troisBoites(ErreurMci::RegistreAbime);
    // GStreamer's scanner waits for the plug-in for ever: the wait is bounded, the scanner
    // stopped at the end.
    QTest::newRow("plug-in that never loads")
        << Cache::GreffonBloquant << 3000 << false << troisBoites(ErreurMci::DemarrageTropLong);
    // The close box during that wait ends the program at once, long before the wait's end,
    // and without a box.
    QTest::newRow("closed while a plug-in never loads")
        << Cache::GreffonBloquant << 600000 << true << QStringList();
}

void TestSonDemarrage::demarrageAbime()
{
    QFETCH(Cache, cache);
    QFETCH(int, delai);
    QFETCH(bool, fermer);
    QFETCH(QStringList, boites);
    Maison maison;
    QVERIFY(maison.dossier.isValid());
    switch (cache) {
    case Cache::Tube:
        QVERIFY(QDir().mkpath(QFileInfo(maison.registre()).path()));
        QCOMPARE(::mkfifo(QFile::encodeName(maison.registre()).constData(), 0600), 0);
        break;
    case Cache::Geant: {
        prete(maison);
        QFile registre(maison.registre());
        QVERIFY(registre.open(QIODevice::ReadWrite));
        QVERIFY(registre.resize(64));
        QVERIFY(registre.resize(qint64(6) << 30));
        break;
    }
    case Cache::GreffonBloquant:
        QVERIFY(QDir().mkpath(maison.greffons()));
        QVERIFY(QFile::copy(QStringLiteral(GREFFON_BLOQUANT),
                            maison.greffons() + QStringLiteral("/libgstbloquant.so")));
        break;
    }
    const Issue issue = gagner(maison, QStringLiteral(DOSSIER_DONNEES), {}, delai, fermer);
    // Closed during the win, the game has no end of its own to reach.
    QVERIFY2(defautDeFin(issue, !fermer).isEmpty(), qPrintable(defautDeFin(issue, !fermer)));
    QCOMPARE(issue.boitesMci, boites);
}

void TestSonDemarrage::limites_data()
{
    QTest::addColumn<QStringList>("limites");
    QTest::addColumn<ErreurMci>("cause");
    // Whether the sound may still play under the limit; if not, its boxes must name the cause.
    QTest::addColumn<bool>("peutJouer");
    // A little more than the program maps at start: GStreamer's threads could not be given room.
    QTest::newRow("260 MB of address space")
        << QStringList{"--as=272629760"} << ErreurMci::MemoireInsuffisante << false;
    QTest::newRow("10 descriptors")
        << QStringList{"--nofile=10"} << ErreurMci::TropDeFichiersOuverts << true;
    // Too few for any sound: GStreamer would call the output missing or a plug-in broken.
    QTest::newRow("8 descriptors")
        << QStringList{"--nofile=8"} << ErreurMci::TropDeFichiersOuverts << false;
}

void TestSonDemarrage::limites()
{
    QFETCH(QStringList, limites);
    QFETCH(ErreurMci, cause);
    QFETCH(bool, peutJouer);
    Maison maison;
    prete(maison);
    const Issue issue = gagner(maison, QStringLiteral(DOSSIER_DONNEES), limites);
    QVERIFY2(defautDeFin(issue).isEmpty(), qPrintable(defautDeFin(issue)));
    // The sound plays if it fits; if not, its boxes say why, and never that the file is spoilt.
    if (!issue.boitesMci.isEmpty() || !peutJouer)
        QCOMPARE(issue.boitesMci, troisBoites(cause));
}

void TestSonDemarrage::arretEtReprise()
{
    // Stopped, as by Ctrl+Z, for 30 s (well past the length and margin of the play), while a sound
    // of six seconds plays: resumed, it plays to its end without a box.
    Maison maison;
    prete(maison);
    DossierAbime donnees;
    QVERIFY(donnees.abimer(QStringLiteral("Paironde1.Wav"), Degat::Manquant));
    QVERIFY(fixtures::ecrireWavSilencieux(donnees.chemin(QStringLiteral("Paironde1.Wav")), 6));
    // An output paced by its own sleeps, as a sound card is by its own clock: once resumed, what
    // is left of the sound still takes its time, where a clock's output would catch up at once.
    const Issue issue = gagner(
        maison, donnees.chemin(), {}, 20000, false, 120000,
        [](qint64 pid) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            ::kill(pid_t(pid), SIGSTOP);
            std::this_thread::sleep_for(std::chrono::seconds(30));
            ::kill(pid_t(pid), SIGCONT);
        },
        QStringLiteral("identity sleep-time=%1 ! fakesink sync=false").arg(pasSortie));
    QVERIFY2(defautDeFin(issue).isEmpty(), qPrintable(defautDeFin(issue)));
    QCOMPARE(issue.boitesMci, QStringList());
}

void TestSonDemarrage::echangeContreUnTube_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("the win sound") << QStringLiteral("Paironde1.Wav");
    QTest::newRow("the back of the cards") << QStringLiteral("CARTE.Ico");
}

void TestSonDemarrage::echangeContreUnTube()
{
    // The file's link swapped between the real file and a pipe with no writer every 0.3 ms, for
    // the whole game: whatever is read is read without blocking.
    QFETCH(QString, fichier);
    Maison maison;
    prete(maison);
    DossierAbime donnees;
    QTemporaryDir cibles;
    const QString vrai = cibles.filePath(QStringLiteral("vrai"));
    const QString tube = cibles.filePath(QStringLiteral("tube"));
    const QString lien = donnees.chemin(fichier);
    QVERIFY(QFile::copy(QStringLiteral(DOSSIER_DONNEES "/") + fichier, vrai));
    QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    QVERIFY(donnees.abimer(fichier, Degat::Manquant));
    std::atomic<bool> fin = false;
    std::thread echange([&] {
        const QByteArray provisoire = QFile::encodeName(cibles.filePath(QStringLiteral("lien")));
        for (bool versTube = false; !fin; versTube = !versTube) {
            ::unlink(provisoire.constData());
            if (::symlink(QFile::encodeName(versTube ? tube : vrai).constData(),
                          provisoire.constData())
                == 0)
                ::rename(provisoire.constData(), QFile::encodeName(lien).constData());
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    // A few games: a name opened again after its check lands on the pipe one time in a few.
    QList<Issue> issues;
    for (int partie = 0; partie < 3; ++partie)
        issues.append(gagner(maison, donnees.chemin()));
    fin = true;
    echange.join();
    for (const Issue &issue : std::as_const(issues)) {
        QVERIFY2(defautDeFin(issue).isEmpty(), qPrintable(defautDeFin(issue)));
        // The sound played, or was found to be no regular file.
        if (fichier == u"Paironde1.Wav" && !issue.boitesMci.isEmpty())
            QCOMPARE(issue.boitesMci, troisBoites(ErreurMci::PasUnFichierOrdinaire));
    }
}

void TestSonDemarrage::tropPeuDeFichiersAuDemarrage_data()
{
    QTest::addColumn<int>("limite");
    // Standard input, output and error take three, and the test's runner may leave one more open
    // (with none left, the system cannot even load the program's libraries): one to three left,
    // too few for the display and the event loop, where GLib would abort the program.
    QTest::newRow("5 files") << 5;
    QTest::newRow("6 files") << 6;
}

void TestSonDemarrage::tropPeuDeFichiersAuDemarrage()
{
    // One French line, status 1, and no window: the program cannot run at all.
    QFETCH(int, limite);
    QProcess p;
    p.start(QStringLiteral("prlimit"),
            {QStringLiteral("--nofile=%1").arg(limite), QStringLiteral("--"),
             QStringLiteral(PROGRAMME)});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString erreur = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(erreur.startsWith(QStringLiteral("Paironde : ")) && erreur.count(u'\n') == 1
                 && erreur.endsWith(u'\n') && !erreur.contains(QStringLiteral("GLib")),
             qPrintable(erreur));
    QVERIFY(p.readAllStandardOutput().isEmpty());
}

QTEST_MAIN(TestSonDemarrage)
#include "tst_son_demarrage.moc"
