// The win sound heard by a real sound server, the machine's own kind: PulseAudio, or PipeWire
// with its PulseAudio service where PulseAudio is not installed. Started for the test as a
// user's daemons with a null sink and no hardware, the media layer playing the win sound on the
// output it chooses by itself, and the sink's monitor recorded with parec.
#include "doubles/plateforme/boiteenregistree.h"
#include "media/fabriquemodule.h"
#include "media/gstreamer/sortieaudio.h"
#include "media/lecteurmedia.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int frequence = 44100;
// Above any rounding of silence, far below the jingle's notes.
constexpr int seuil = 300;
constexpr uid_t personne = 65534;

int pic(const QList<qint16> &echantillons)
{
    int plus = 0;
    for (qint16 e : echantillons)
        plus = std::max(plus, std::abs(int(e)));
    return plus;
}

// The first and last sample above the threshold, in seconds; both negative for silence.
QPair<double, double> partieSonore(const QList<qint16> &echantillons, int par_seconde)
{
    qsizetype premier = -1;
    qsizetype dernier = -1;
    for (qsizetype i = 0; i < echantillons.size(); ++i) {
        if (std::abs(int(echantillons[i])) > seuil) {
            if (premier < 0)
                premier = i;
            dernier = i;
        }
    }
    return {double(premier) / par_seconde, double(dernier) / par_seconde};
}

QList<qint16> lireEchantillons(const QByteArray &brut)
{
    QList<qint16> echantillons(brut.size() / 2);
    QDataStream flux(brut);
    flux.setByteOrder(QDataStream::LittleEndian);
    for (qint16 &e : echantillons)
        flux >> e;
    return echantillons;
}

// The samples of a 16-bit mono PCM file, its header read as the jingle is written.
QList<qint16> echantillonsDuSon(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray tout = f.readAll();
    const qsizetype donnees = tout.indexOf("data");
    return donnees < 0 ? QList<qint16>() : lireEchantillons(tout.mid(donnees + 8));
}

// Everything under a folder, relative to it.
QStringList contenu(const QString &dossier)
{
    QStringList chemins;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        chemins.append(QDir(dossier).relativeFilePath(it.next()));
    chemins.sort();
    return chemins;
}

} // namespace

class TestServeurSon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sonDeVictoireEntendu();

private:
    // Starts a daemon of the server's; it ends with the test, whatever way the test ends.
    QProcess *demarrer(const QString &programme, const QStringList &arguments,
                       const QProcessEnvironment &env, bool enPersonne);
    void demarrerPulseAudio(const QString &pulseaudio, const QProcessEnvironment &env, bool root);
    void demarrerPipeWire(const QProcessEnvironment &env);

    QTemporaryDir m_base;
    QString m_session;
    QString m_execution;
    std::vector<std::unique_ptr<QProcess>> m_serveurs;
};

QProcess *TestServeurSon::demarrer(const QString &programme, const QStringList &arguments,
                                   const QProcessEnvironment &env, bool enPersonne)
{
    auto *p = m_serveurs.emplace_back(std::make_unique<QProcess>()).get();
    p->setProcessEnvironment(env);
    p->setChildProcessModifier([enPersonne] {
        if (enPersonne
            && (setgroups(0, nullptr) != 0 || setgid(personne) != 0 || setuid(personne) != 0))
            _exit(127);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(programme, arguments);
    return p;
}

void TestServeurSon::initTestCase()
{
    const auto trouver
        = [](const char *nom) { return QStandardPaths::findExecutable(QLatin1String(nom)); };
    const QString pulseaudio = trouver("pulseaudio");
    const bool pipewire = !trouver("pipewire").isEmpty() && !trouver("pipewire-pulse").isEmpty()
        && !trouver("wireplumber").isEmpty() && !trouver("dbus-daemon").isEmpty()
        && !trouver("pactl").isEmpty();
    const QString parec = trouver("parec");
    if ((pulseaudio.isEmpty() && !pipewire) || parec.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("pulseaudio, or pipewire-pulse with wireplumber, and parec (pulseaudio-utils) "
                  "are needed here");
        QSKIP("no sound server or no parec");
    }
    QVERIFY(m_base.isValid());
    const QDir base(m_base.path());
    for (const char *nom : {"serveur", "serveur/session", "client", "session", "session/pulse",
                            "enregistreur", "courant"})
        QVERIFY(base.mkdir(nom));
    // The server's home and runtime folder are its own, as a desktop session's are.
    m_execution = base.filePath("serveur/session");
    m_session = base.filePath("session");
    // PulseAudio refuses root but in its system mode: the daemon runs as nobody. Its client
    // refuses a runtime folder of another user, so the program's session has a folder of its
    // own, where the server's socket is linked as a desktop's would be found there.
    const bool root = geteuid() == 0 && !pulseaudio.isEmpty();
    if (root) {
        QVERIFY(QFile::setPermissions(m_base.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ExeOther));
        for (const char *nom : {"serveur", "serveur/session"})
            QCOMPARE(chown(QFile::encodeName(base.filePath(nom)).constData(), personne, personne),
                     0);
    }
    for (const QString &d : {m_execution, m_session})
        QVERIFY(QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString socket = m_execution + QStringLiteral("/pulse/native");
    QVERIFY(QFile::link(socket, m_session + QStringLiteral("/pulse/native")));

    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), base.filePath("serveur"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_execution);
    if (!pulseaudio.isEmpty())
        demarrerPulseAudio(pulseaudio, env, root);
    else
        demarrerPipeWire(env);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(EnvironnementSon::reel().repond(socket), 20000);
    for (const auto &p : m_serveurs)
        QCOMPARE(p->state(), QProcess::Running);
    if (pulseaudio.isEmpty()) {
        // PipeWire's service takes the null sink as a module, and makes it the default.
        for (const QStringList &commande :
             {QStringList{"load-module", "module-null-sink", "sink_name=nul"},
              QStringList{"set-default-sink", "nul"}}) {
            QProcess pactl;
            QProcessEnvironment envPactl = env;
            envPactl.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
            pactl.setProcessEnvironment(envPactl);
            pactl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            pactl.start(trouver("pactl"), commande);
            QVERIFY(pactl.waitForFinished(20000));
            QCOMPARE(pactl.exitCode(), 0);
        }
    }
}

void TestServeurSon::demarrerPulseAudio(const QString &pulseaudio, const QProcessEnvironment &env,
                                        bool root)
{
    QProcessEnvironment sansBus = env;
    // No session bus to look for.
    sansBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=/nonexistent"));
    QProcess *p = demarrer(pulseaudio,
                           {"--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
                            "--disable-shm=yes", "--realtime=no", "--high-priority=no",
                            "--log-target=stderr", "--log-level=error",
                            "--load=module-null-sink sink_name=nul",
                            "--load=module-native-protocol-unix auth-anonymous=1"},
                           sansBus, root);
    QVERIFY2(p->waitForStarted(), qPrintable(p->errorString()));
}

void TestServeurSon::demarrerPipeWire(const QProcessEnvironment &env)
{
    // WirePlumber, which links the player's stream to the sink, needs a session bus: one of
    // the server's own.
    QProcessEnvironment avecBus = env;
    const QString bus = m_execution + QStringLiteral("/bus");
    avecBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus);
    QProcess *d = demarrer(
        QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
        {"--session", "--nofork", "--nopidfile", QStringLiteral("--address=unix:path=") + bus}, env,
        false);
    QVERIFY2(d->waitForStarted(), qPrintable(d->errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(bus), 20000);
    QProcess *p
        = demarrer(QStandardPaths::findExecutable(QStringLiteral("pipewire")), {}, avecBus, false);
    QVERIFY2(p->waitForStarted(), qPrintable(p->errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_execution + QStringLiteral("/pipewire-0")), 20000);
    for (const char *nom : {"wireplumber", "pipewire-pulse"}) {
        QProcess *q
            = demarrer(QStandardPaths::findExecutable(QLatin1String(nom)), {}, avecBus, false);
        QVERIFY2(q->waitForStarted(), qPrintable(q->errorString()));
    }
}

void TestServeurSon::cleanupTestCase()
{
    // The last started first: the services before PipeWire, PipeWire before its bus.
    for (auto it = m_serveurs.rbegin(); it != m_serveurs.rend(); ++it) {
        QProcess &p = **it;
        if (p.state() != QProcess::NotRunning) {
            p.terminate();
            if (!p.waitForFinished(10000))
                p.kill();
        }
    }
}

void TestServeurSon::sonDeVictoireEntendu()
{
    const QDir base(m_base.path());
    const QString son = QStringLiteral(DOSSIER_DONNEES "/Paironde1.Wav");
    const QList<qint16> source = echantillonsDuSon(son);
    QVERIFY(!source.isEmpty());
    const auto [debutSource, finSource] = partieSonore(source, frequence);
    QVERIFY(finSource > debutSource);

    // The session as a desktop gives it; nothing tells the program where the server is but its
    // socket in the runtime folder. Its home is a fresh one, to see what it writes there.
    const QString client = base.filePath("client");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_session));
    qputenv("HOME", QFile::encodeName(client));
    for (const char *v : {"PULSE_SERVER", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(v);
    QCOMPARE(choisirSortieAudio(EnvironnementSon::reel()), QStringLiteral("pulsesink"));

    QProcess enregistreur;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), base.filePath("enregistreur"));
    enregistreur.setProcessEnvironment(env);
    const QString enregistrement = base.filePath("enregistrement.raw");
    enregistreur.setStandardOutputFile(enregistrement);
    enregistreur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enregistreur.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    enregistreur.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                       {"--device=nul.monitor", "--raw", "--format=s16le",
                        QStringLiteral("--rate=%1").arg(frequence), "--channels=1",
                        "--latency-msec=20"});
    QVERIFY2(enregistreur.waitForStarted(), qPrintable(enregistreur.errorString()));
    // The monitor gives silence from the moment the recording starts.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(enregistrement).size() > 0, 20000);

    QVERIFY(QFile::copy(son, base.filePath("courant/Paironde1.Wav")));
    QVERIFY(QDir::setCurrent(base.filePath("courant")));
    {
        ChargeurModule chargeur({QStringLiteral(DOSSIER_BUILD)});
        Mci mci(fabriqueModule(chargeur));
        BoiteEnregistree boite;
        LecteurMedia lecteur(mci, boite);
        lecteur.FichierMedia = QStringLiteral("Paironde1.Wav");
        lecteur.JouerFichier();
        QVERIFY2(boite.boites.isEmpty(), qPrintable(boite.textes().join(u'\n')));
    }
    // What the sink has rendered reaches the monitor within its latency.
    const qint64 taille = QFileInfo(enregistrement).size();
    QTRY_VERIFY(QFileInfo(enregistrement).size() > taille + frequence / 5);
    enregistreur.terminate();
    QVERIFY(enregistreur.waitForFinished(10000));

    QFile f(enregistrement);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<qint16> entendu = lireEchantillons(f.readAll());
    const auto [debut, fin] = partieSonore(entendu, frequence);
    QVERIFY2(debut >= 0, "the server heard nothing but silence");
    // The whole jingle, not a click: its sounding part lasts as long as in the file.
    const double attendu = finSource - debutSource;
    QVERIFY2(std::abs((fin - debut) - attendu) < 0.15 * attendu,
             qPrintable(QStringLiteral("heard %1 s of sound, the jingle has %2 s")
                            .arg(fin - debut)
                            .arg(attendu)));
    // At its own loudness: the server mixes it at full volume.
    QVERIFY2(
        pic(entendu) > pic(source) * 8 / 10,
        qPrintable(
            QStringLiteral("peak %1 heard, %2 in the file").arg(pic(entendu)).arg(pic(source))));

    // With a server, its client library keeps its cookie in the home; GStreamer its registry in
    // the cache. Nothing else.
    const QStringList ecrits = contenu(client);
    QVERIFY2(ecrits.filter(QRegularExpression(QStringLiteral("^\\.cache(/gstreamer-1\\.0(/.*)?)?$|"
                                                             "^\\.config(/pulse(/cookie)?)?$")))
                 == ecrits,
             qPrintable(ecrits.join(u'\n')));
}

QTEST_MAIN(TestServeurSon)
#include "tst_serveur_son.moc"
