// A film played through the media layer's own window, against GStreamer's video sinks drawing
// in windows of their own: time to the first picture, CPU per picture of the program and of the
// display server. Prints one line of figures.
// usage: bench_film [--sortie SINK] [--taille LxH] [--images N] [--serveur PID] [--nom NOM]
#include "media/commandes/mci.h"
#include "media/fabriquemodule.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gst/gst.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Filled once by main from the command line, then read by the film writer and by both measuring
// functions. An empty `sortie` selects the media layer's window; any other value is a GStreamer
// sink description.
struct Options
{
    QString sortie;
    QSize taille{640, 480};
    int images = 100;
    // At 0 `cpuServeurMs` returns 0, so the server column prints as 0.000.
    long serveur = 0;
    QString nom = QStringLiteral("film");
};

// One run's totals, not yet divided per picture. `images` left at 0 is how a failed run is told to
// main.
struct Mesure
{
    double premiereMs = 0;
    int images = 0;
    double dureeS = 0;
    double cpuMs = 0;
    double serveurMs = 0;
};

// User plus system time of all the process's threads, decoding included, so callers take the
// difference of two calls. With 1 s 500000 µs of user time and 0 s 250000 µs of system time: 1000
// + 750 = 1750 ms.
double cpuProcessusMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3
        + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// Every thread of a long-lived process, in nanoseconds of run time.
double cpuServeurMs(long pid)
{
    if (pid <= 0)
        return 0;
    double total = 0;
    const QDir taches(QStringLiteral("/proc/%1/task").arg(pid));
    // Each thread has its own schedstat, whose first field is its time on the CPU in nanoseconds;
    // dividing by 1e6 gives milliseconds. A file that cannot be opened adds nothing to the sum.
    for (const QString &t : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(taches.filePath(t + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return total;
}

// Encodes a moving test pattern into an AVI file and returns true only once the pipeline has
// reached its end. At 25 pictures a second, the default 100 pictures make a film of 4 s.
bool ecrireFilm(const QString &chemin, const Options &o)
{
    const QByteArray description
        = QStringLiteral("videotestsrc num-buffers=%1 horizontal-speed=4 ! "
                         "video/x-raw,width=%2,height=%3,framerate=25/1 ! jpegenc ! avimux ! "
                         "filesink location=\"%4\"")
              .arg(o.images)
              .arg(o.taille.width())
              .arg(o.taille.height())
              .arg(chemin)
              .toUtf8();
    GstElement *p = gst_parse_launch(description.constData(), nullptr);
    if (p == nullptr)
        return false;
    gst_element_set_state(p, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(p);
    // Waiting for the end of stream matters because avimux completes the file then. An error, or
    // 60 s without either message, makes the result false.
    GstMessage *m = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND,
                                               GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ok = m != nullptr && GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS;
    if (m != nullptr)
        gst_message_unref(m);
    gst_object_unref(bus);
    // GStreamer requires an element to be back in the NULL state before its last reference goes.
    gst_element_set_state(p, GST_STATE_NULL);
    gst_object_unref(p);
    return ok;
}

// The paints of the film window that show a picture.
class Peintures : public QObject
{
public:
    QElapsedTimer *chrono = nullptr;
    double premiereMs = -1;
    int nombre = 0;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        // The window comes from the GStreamer module: known by its class name, its picture read
        // as a property.
        if (event->type() == QEvent::Paint && objet->inherits("FenetreVideo")
            && !objet->property("image").value<QImage>().isNull()) {
            // The post-increment makes the test true for the first picture alone, while every
            // later paint is still counted.
            if (nombre++ == 0)
                premiereMs = chrono->nsecsElapsed() / 1e6;
        }
        // Returning true would swallow the event and the window would never paint.
        return false;
    }
};

// Needs a live QApplication, since it filters the application's events and runs a loop of its own.
Mesure parNotreFenetre(const QString &film, const Options &o)
{
    ChargeurModule chargeur({QStringLiteral(DOSSIER_PROGRAMME)});
    Mci mci(fabriqueModule(chargeur, QStringLiteral("fakesink sync=true")));
    Peintures peintures;
    QElapsedTimer chrono;
    peintures.chrono = &chrono;
    qApp->installEventFilter(&peintures);
    // GStreamer's start is not the film's.
    mci.mciSendString(QStringLiteral("open \"%1\" alias essai").arg(film));
    mci.mciSendString(QStringLiteral("close essai"));

    // The CPU baselines are read before the clock starts, so that walking /proc does not lengthen
    // the time to the first picture.
    const double cpu = cpuProcessusMs();
    const double serveur = cpuServeurMs(o.serveur);
    chrono.start();
    // A refused play returns an empty measure, whose zero `images` main reports as a failure.
    if (mci.mciSendString(QStringLiteral("play \"%1\" fullscreen").arg(film)) != 0)
        return {};
    // The film closes its window at its end.
    QEventLoop boucle;
    QTimer guet;
    // Looks every 100 ms for a visible film window and stops when none is left, or after 60 s. The
    // duration can therefore run past the window's closing by about one interval.
    QObject::connect(&guet, &QTimer::timeout, [&] {
        const QWidgetList fenetres = QApplication::topLevelWidgets();
        if (chrono.elapsed() > 60000
            || std::none_of(fenetres.begin(), fenetres.end(), [](QWidget *w) {
                   return w->inherits("FenetreVideo") && w->isVisible();
               }))
            boucle.quit();
    });
    guet.start(100);
    boucle.exec();
    Mesure m;
    m.dureeS = chrono.nsecsElapsed() / 1e9;
    m.cpuMs = cpuProcessusMs() - cpu;
    m.serveurMs = cpuServeurMs(o.serveur) - serveur;
    m.premiereMs = peintures.premiereMs;
    m.images = peintures.nombre;
    return m;
}

// Shared with the pad probe by pointer, so it must outlive the playing pipeline.
struct Comptage
{
    QElapsedTimer chrono;
    double premiereMs = -1;
    int nombre = 0;
};

// Runs on a GStreamer streaming thread for each buffer arriving at the sink's input; it counts
// arrivals, not pictures drawn. Returning OK passes the buffer on and keeps the probe in place.
GstPadProbeReturn surTampon(GstPad *, GstPadProbeInfo *, gpointer donnees)
{
    auto *c = static_cast<Comptage *>(donnees);
    if (c->nombre++ == 0)
        c->premiereMs = c->chrono.nsecsElapsed() / 1e6;
    return GST_PAD_PROBE_OK;
}

Mesure parUnSink(const QString &film, const Options &o)
{
    GstElement *lecteur = gst_element_factory_make("playbin", nullptr);
    // TRUE gives the bin ghost pads for its unlinked pads, which is what lets the "sink" pad be
    // fetched below.
    GstElement *sortie
        = gst_parse_bin_from_description(o.sortie.toUtf8().constData(), TRUE, nullptr);
    if (lecteur == nullptr || sortie == nullptr)
        return {};
    gchar *uri = gst_filename_to_uri(QFile::encodeName(film).constData(), nullptr);
    // playbin takes over both sinks, so they are not released here; the fakesink keeps any sound
    // from being played.
    g_object_set(lecteur, "uri", uri, "video-sink", sortie, "audio-sink",
                 gst_element_factory_make("fakesink", nullptr), nullptr);
    g_free(uri);
    Comptage comptage;
    GstPad *entree = gst_element_get_static_pad(sortie, "sink");
    // Added before the pipeline starts, so that the first buffer is not missed.
    gst_pad_add_probe(entree, GST_PAD_PROBE_TYPE_BUFFER, surTampon, &comptage, nullptr);
    gst_object_unref(entree);

    const double cpu = cpuProcessusMs();
    const double serveur = cpuServeurMs(o.serveur);
    comptage.chrono.start();
    gst_element_set_state(lecteur, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(lecteur);
    GstMessage *fin = gst_bus_timed_pop_filtered(
        bus, 60 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    Mesure m;
    // Figures are filled in only for a film played to its end; after an error or a timeout
    // `images` stays 0.
    if (fin != nullptr && GST_MESSAGE_TYPE(fin) == GST_MESSAGE_EOS) {
        m.dureeS = comptage.chrono.nsecsElapsed() / 1e9;
        m.cpuMs = cpuProcessusMs() - cpu;
        m.serveurMs = cpuServeurMs(o.serveur) - serveur;
        m.premiereMs = comptage.premiereMs;
        m.images = comptage.nombre;
    }
    if (fin != nullptr)
        gst_message_unref(fin);
    gst_object_unref(bus);
    // Stops the streaming threads before `comptage`, which the probe writes to, goes out of scope.
    gst_element_set_state(lecteur, GST_STATE_NULL);
    gst_object_unref(lecteur);
    return m;
}

} // namespace

int main(int argc, char *argv[])
{
    Options o;
    // Options are read in name and value pairs: an unknown pair is skipped, and a last name
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString valeur = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(argv[i], "--sortie") == 0)
            o.sortie = valeur;
        else if (std::strcmp(argv[i], "--taille") == 0)
            o.taille = QSize(valeur.section('x', 0, 0).toInt(), valeur.section('x', 1, 1).toInt());
        else if (std::strcmp(argv[i], "--images") == 0)
            o.images = valeur.toInt();
        else if (std::strcmp(argv[i], "--serveur") == 0)
            o.serveur = valeur.toLong();
        else if (std::strcmp(argv[i], "--nom") == 0)
            o.nom = valeur;
    }
    gst_init(nullptr, nullptr);
    // Deletes the directory and the film when main returns, so it must stay in scope during the
    // measure.
    const QTemporaryDir dossier;
    const QString film = QDir(dossier.path()).filePath(QStringLiteral("film.avi"));
    if (!dossier.isValid() || !ecrireFilm(film, o)) {
        std::fputs("bench_film: the film could not be written\n", stderr);
        return 1;
    }
    Mesure m;
    if (o.sortie.isEmpty()) {
        QApplication app(argc, argv);
        // In the game a window is open already: the platform's own start is not the film's.
        QWidget principale;
        principale.resize(300, 200);
        principale.show();
        QElapsedTimer attente;
        attente.start();
        // Events must be processed for the window to become exposed; the wait gives up after 5 s.
        while (!principale.windowHandle()->isExposed() && attente.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        m = parNotreFenetre(film, o);
    } else {
        m = parUnSink(film, o);
    }
    if (m.images == 0) {
        std::fprintf(stderr, "bench_film: %s showed no picture\n", qPrintable(o.nom));
        return 1;
    }
    // CPU is divided by the pictures asked for, not those shown: 500 ms with 80 of 100 shown
    // prints 5.000, and images=80/100 tells of the gap.
    std::printf("%s taille=%dx%d images=%d/%d premiere_ms=%.1f duree_s=%.2f cpu_ms_image=%.3f "
                "serveur_ms_image=%.3f\n",
                qPrintable(o.nom), o.taille.width(), o.taille.height(), m.images, o.images,
                m.premiereMs, m.dureeS, m.cpuMs / o.images, m.serveurMs / o.images);
    return 0;
}
