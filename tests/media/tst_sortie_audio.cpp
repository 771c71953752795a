// The choice of the sound output: a table of machines, each told by its variables, the sockets
// that answer, its sound cards and the GStreamer elements it has; then the probes of the real
// machine.
#include "media/gstreamer/sortieaudio.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Rows start from all four elements and take some out to test a server or card whose element is
// missing.
const QStringList tousLesElements{"pulsesink", "pipewiresink", "alsasink", "jackaudiosink"};
// Not an empty text: finding no card means reading the content, not just its size.
const QByteArray sansCarte = " --- no soundcards ---\n";
const QByteArray uneCarte = " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                            "                      HDA Intel PCH at 0xf7f10000 irq 33\n";
// This number is part of the JACK socket names: jack_default_1000_0 belongs to this user,
// jack_default_1001_0 to another.
constexpr unsigned utilisateur = 1000;

// Builds a fake environment from plain lists, so that each row runs without touching the real
// machine. The return value is filled by position: variable lookup, socket probe, file reader,
// element check, user number.
EnvironnementSon machine(const QStringList &variables, const QStringList &sockets,
                         const QByteArray &cartes, const QStringList &elements)
{
    QHash<QString, QString> valeurs;
    // Cut at the first equals sign only: "PULSE_SERVER=tcp:salon:4713" gives the key PULSE_SERVER
    // and the value tcp:salon:4713, and a further equals sign would stay in the value.
    for (const QString &v : variables)
        valeurs.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    const QSet<QString> ouverts(sockets.cbegin(), sockets.cend());
    const QSet<QString> presents(elements.cbegin(), elements.cend());
    // The lambdas capture copies because they outlive this function's locals. A variable that is
    // not in the list reads as a null string.
    return {[valeurs](const char *nom) { return valeurs.value(QString::fromLatin1(nom)); },
            [ouverts](const QString &socket) { return ouverts.contains(socket); },
            [cartes](const QString &fichier) {
                // Any other path reads as empty.
                return fichier == QStringLiteral("/proc/asound/cards") ? cartes : QByteArray();
            },
            [presents](const char *nom) { return presents.contains(QString::fromLatin1(nom)); },
            utilisateur};
}

// A socket that listens, or one whose server has gone and left its file behind.
bool creerSocket(const QString &chemin, bool ecoute, int &descripteur)
{
    // Zeroed first, so the path copied in without its terminator still ends with a null byte.
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray nom = QFile::encodeName(chemin);
    // A name that fills sun_path exactly is refused too, since no byte would be left for the
    // terminator.
    if (nom.size() >= qsizetype(sizeof adresse.sun_path))
        return false;
    memcpy(adresse.sun_path, nom.constData(), size_t(nom.size()));
    descripteur = socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the file. After listen the kernel queues connections by itself, so a client can
    // connect although nothing here calls accept.
    if (descripteur < 0
        || bind(descripteur, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) != 0
        || listen(descripteur, 4) != 0)
        return false;
    // Closing the descriptor does not remove the file, so the path exists but a connection to it
    // is refused. The -1 tells the caller it has nothing to close.
    if (!ecoute) {
        close(descripteur);
        descripteur = -1;
    }
    // With ecoute true, the caller now owns the open descriptor.
    return true;
}

} // namespace

class TestSortieAudio : public QObject
{
    Q_OBJECT

private slots:
    void choix_data();
    void choix();
    void socketQuiRepond();
    void elementsDeGStreamer();
    void machineSansServeurNiCarte();
};

void TestSortieAudio::choix_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("sockets");
    QTest::addColumn<QByteArray>("cartes");
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<QString>("sortie");
    const QString session = QStringLiteral("XDG_RUNTIME_DIR=/run/user/1000");
    const QString muette = QStringLiteral("fakesink sync=true");

    QTest::newRow("nothing at all")
        << QStringList{session} << QStringList{} << sansCarte << tousLesElements << muette;
    // An empty text must count as no card, just like the "no soundcards" line.
    QTest::newRow("no card file") << QStringList{session} << QStringList{} << QByteArray()
                                  << tousLesElements << muette;
    // A card is present as well: the server wins over direct ALSA output.
    QTest::newRow("PulseAudio in the session")
        << QStringList{session} << QStringList{"/run/user/1000/pulse/native"} << uneCarte
        << tousLesElements << "pulsesink";
    // The table lists only sockets that answer, so a dead one is simply left out; socketQuiRepond
    // tries a real one.
    QTest::newRow("PulseAudio's socket left by a server that is gone")
        << QStringList{session} << QStringList{} << sansCarte << tousLesElements << muette;
    // No socket answers here, so the variable alone must decide.
    QTest::newRow("PULSE_SERVER names one")
        << QStringList{session, "PULSE_SERVER=tcp:salon:4713"} << QStringList{} << sansCarte
        << tousLesElements << "pulsesink";
    QTest::newRow("PulseAudio for the whole system")
        << QStringList{} << QStringList{"/run/pulse/native"} << sansCarte << tousLesElements
        << "pulsesink";
    // The choice moves on to the card. JACK's element is there, but no JACK socket answers.
    QTest::newRow("PulseAudio without its GStreamer element")
        << QStringList{session} << QStringList{"/run/user/1000/pulse/native"} << uneCarte
        << QStringList{"alsasink", "jackaudiosink"} << "alsasink";
    // These are the paths that joining an empty folder name would give. They answer on purpose, so
    // building a path without XDG_RUNTIME_DIR would show up as a wrong choice.
    QTest::newRow("no runtime folder: no socket of the session")
        << QStringList{} << QStringList{"pulse/native", "/pulse/native", "pipewire-0"} << sansCarte
        << tousLesElements << muette;
    QTest::newRow("PipeWire") << QStringList{session} << QStringList{"/run/user/1000/pipewire-0"}
                              << uneCarte << tousLesElements << "pipewiresink";
    // Both answer, and PulseAudio comes first.
    QTest::newRow("PipeWire and its PulseAudio server")
        << QStringList{session}
        << QStringList{"/run/user/1000/pipewire-0", "/run/user/1000/pulse/native"} << uneCarte
        << tousLesElements << "pulsesink";
    // A bare name is looked up in the runtime folder: pw-studio becomes /run/user/1000/pw-studio.
    QTest::newRow("PipeWire named by its variable")
        << QStringList{session, "PIPEWIRE_REMOTE=pw-studio"}
        << QStringList{"/run/user/1000/pw-studio"} << sansCarte << tousLesElements
        << "pipewiresink";
    // An absolute path is taken as it is, and needs no runtime folder.
    QTest::newRow("PipeWire by a full path")
        << QStringList{"PIPEWIRE_REMOTE=/srv/pw/socket"} << QStringList{"/srv/pw/socket"}
        << sansCarte << tousLesElements << "pipewiresink";
    // alsasink is available, but without a card it is no way out.
    QTest::newRow("PipeWire without its GStreamer element")
        << QStringList{session} << QStringList{"/run/user/1000/pipewire-0"} << sansCarte
        << QStringList{"pulsesink", "alsasink", "jackaudiosink"} << muette;
    QTest::newRow("a sound card") << QStringList{session} << QStringList{} << uneCarte
                                  << tousLesElements << "alsasink";
    QTest::newRow("a card without the ALSA element")
        << QStringList{session} << QStringList{} << uneCarte
        << QStringList{"pulsesink", "jackaudiosink"} << muette;
    // JACK wins over the card, which its server may be holding. The socket name joins the server
    // name, the user number and a 0.
    QTest::newRow("JACK running") << QStringList{session}
                                  << QStringList{"/dev/shm/jack_default_1000_0"} << uneCarte
                                  << tousLesElements << "jackaudiosink";
    QTest::newRow("JACK under another name") << QStringList{session, "JACK_DEFAULT_SERVER=studio"}
                                             << QStringList{"/dev/shm/jack_studio_1000_0"}
                                             << sansCarte << tousLesElements << "jackaudiosink";
    // With this variable set the user number drops out of the name: jack_default_0, not
    // jack_default_1000_0.
    QTest::newRow("JACK open to every user")
        << QStringList{session, "JACK_PROMISCUOUS_SERVER=audio"}
        << QStringList{"/dev/shm/jack_default_0"} << sansCarte << tousLesElements
        << "jackaudiosink";
    // Probing JACK when no server of this user runs is what left files in /dev/shm.
    QTest::newRow("JACK of another user")
        << QStringList{session} << QStringList{"/dev/shm/jack_default_1001_0"} << sansCarte
        << tousLesElements << muette;
    QTest::newRow("JACK and PulseAudio")
        << QStringList{session}
        << QStringList{"/dev/shm/jack_default_1000_0", "/run/user/1000/pulse/native"} << uneCarte
        << tousLesElements << "pulsesink";
}

void TestSortieAudio::choix()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, sockets);
    QFETCH(QByteArray, cartes);
    QFETCH(QStringList, elements);
    // QTEST compares the result with the current row's "sortie" column.
    QTEST(choisirSortieAudio(machine(variables, sockets, cartes, elements)), "sortie");
}

void TestSortieAudio::socketQuiRepond()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QDir d(dossier.path());
    int vivant = -1;
    int mort = -1;
    QVERIFY(creerSocket(d.filePath("vivant"), true, vivant));
    QVERIFY(creerSocket(d.filePath("mort"), false, mort));
    // Only the living socket needs closing. The guard is declared after the folder, so it runs
    // before the folder is deleted.
    const auto fermer = qScopeGuard([vivant] { close(vivant); });
    QFile simple(d.filePath("fichier"));
    QVERIFY(simple.open(QIODevice::WriteOnly));

    const EnvironnementSon reel = EnvironnementSon::reel();
    QVERIFY(reel.repond(d.filePath("vivant")));
    QVERIFY(!reel.repond(d.filePath("mort")));
    QVERIFY(!reel.repond(d.filePath("fichier")));
    QVERIFY(!reel.repond(d.filePath("absent")));
    QVERIFY(!reel.repond(QString()));
    // 200 characters do not fit in a socket address, which holds 108 bytes on Linux: the probe
    // must say no, not cut the path short.
    QVERIFY(!reel.repond(QString(200, u'x')));
}

void TestSortieAudio::elementsDeGStreamer()
{
    const EnvironnementSon reel = EnvironnementSon::reel();
    // fakesink comes with GStreamer's core elements, so it needs no extra plugin package.
    QVERIFY(reel.element("fakesink"));
    QVERIFY(!reel.element("sortiequinexistepas"));
}

void TestSortieAudio::machineSansServeurNiCarte()
{
    const QByteArray cartes = EnvironnementSon::reel().lire(QStringLiteral("/proc/asound/cards"));
    if (!cartes.trimmed().isEmpty() && !cartes.contains("no soundcards"))
        QSKIP("this machine has a sound card");
    // These sockets lie outside the runtime folder, so changing XDG_RUNTIME_DIR below cannot hide
    // them.
    if (QFile::exists(QStringLiteral("/run/pulse/native"))
        || QFile::exists(QStringLiteral("/dev/shm/jack_default_%1_0").arg(getuid())))
        QSKIP("a sound server runs here outside the session");
    QTemporaryDir session;
    QVERIFY(session.isValid());
    // An empty folder hides the session's own servers. The changes last until the process ends;
    // this slot is declared last, so the earlier tests run with the user's variables.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session.path()));
    for (const char *variable : {"PULSE_SERVER", "PIPEWIRE_REMOTE", "JACK_PROMISCUOUS_SERVER"})
        qunsetenv(variable);
    QCOMPARE(choisirSortieAudio(EnvironnementSon::reel()), QStringLiteral("fakesink sync=true"));
}

QTEST_GUILESS_MAIN(TestSortieAudio)
#include "tst_sortie_audio.moc"
