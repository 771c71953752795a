// Choosing the sound output.
#include "media/gstreamer/sortieaudio.h"

#include <QFile>

#include <gst/gst.h>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Picks a sink by trying PulseAudio, PipeWire, JACK and ALSA in that order, and falls back on a
// silent one. A server needs its plug-in and a socket that answers, though a set PULSE_SERVER is
// enough in place of the socket; ALSA needs its plug-in and a listed card. choisirSortieAudio sees
// the machine only through the functions in EnvironnementSon, which reel fills with the helpers
// here.
constexpr char sortieMuette[] = "fakesink sync=true";

bool socketRepond(const QString &chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // Room must remain for the closing zero, which the zeroed adresse supplies: with Linux's 108
    // bytes, a name of 107 passes and one of 108 does not.
    if (nom.isEmpty() || nom.size() >= qsizetype(sizeof adresse.sun_path))
        return false;
    std::memcpy(adresse.sun_path, nom.constData(), size_t(nom.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return false;
    // A server whose queue is full still runs.
    const bool repond
        = ::connect(s, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) == 0
        || errno == EAGAIN || errno == EINPROGRESS;
    ::close(s);
    return repond;
}

QByteArray lireCourt(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The read is bounded, and a file that cannot be opened looks the same to the caller as an
    // empty one.
    return f.read(64 * 1024);
}

bool elementExiste(const char *nom)
{
    // Factories can be looked up only once GStreamer is initialised.
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    GstElementFactory *fabrique = gst_element_factory_find(nom);
    if (fabrique == nullptr)
        return false;
    gst_object_unref(fabrique);
    return true;
}

} // namespace

EnvironnementSon EnvironnementSon::reel()
{
    return {[](const char *nom) { return qEnvironmentVariable(nom); }, socketRepond, lireCourt,
            elementExiste, unsigned(::getuid())};
}

QString choisirSortieAudio(const EnvironnementSon &e)
{
    // decisions.md: the sound output is chosen without probing.
    const QString execution = e.variable("XDG_RUNTIME_DIR");
    // A socket of the session's runtime folder; without the folder, none.
    const auto dansLaSession = [&execution](const QString &nom) {
        // An absolute name, which PIPEWIRE_REMOTE may hold, is kept as it is; pipewire-0 under
        // /run/user/1000 becomes /run/user/1000/pipewire-0.
        if (nom.startsWith(u'/'))
            return nom;
        return execution.isEmpty() ? QString() : execution + u'/' + nom;
    };
    const auto repond
        = [&e](const QString &socket) { return !socket.isEmpty() && e.repond(socket); };

    // PulseAudio, or PipeWire's server that speaks its protocol.
    if (e.element("pulsesink")
        && (!e.variable("PULSE_SERVER").isEmpty() || repond(dansLaSession("pulse/native"))
            || repond(QStringLiteral("/run/pulse/native"))))
        return QStringLiteral("pulsesink");

    QString pipewire = e.variable("PIPEWIRE_REMOTE");
    if (pipewire.isEmpty())
        pipewire = QStringLiteral("pipewire-0");
    if (e.element("pipewiresink") && repond(dansLaSession(pipewire)))
        return QStringLiteral("pipewiresink");

    // A running JACK server holds the card: it comes before ALSA.
    QString jack = e.variable("JACK_DEFAULT_SERVER");
    if (jack.isEmpty())
        jack = QStringLiteral("default");
    // A server open to every user names its socket without one.
    const QString socketJack = e.variable("JACK_PROMISCUOUS_SERVER").isEmpty()
        ? QStringLiteral("/dev/shm/jack_%1_%2_0").arg(jack).arg(e.uid)
        : QStringLiteral("/dev/shm/jack_%1_0").arg(jack);
    // For the server default and user 1000, the socket is /dev/shm/jack_default_1000_0.
    if (e.element("jackaudiosink") && repond(socketJack))
        return QStringLiteral("jackaudiosink");

    const QByteArray cartes = e.lire(QStringLiteral("/proc/asound/cards"));
    // With no card the kernel still writes a line saying so, hence the search for its words as
    // well as the test for emptiness.
    if (e.element("alsasink") && !cartes.trimmed().isEmpty() && !cartes.contains("no soundcards"))
        return QStringLiteral("alsasink");

    return QString::fromLatin1(sortieMuette);
}
