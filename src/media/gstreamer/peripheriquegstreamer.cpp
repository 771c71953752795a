// GStreamer devices: the pipelines for each kind of file, and the film window.
#include "media/gstreamer/peripheriquegstreamer.h"

#include "media/gstreamer/sortiefenetre.h"

#include <QFileInfo>
#include <QScreen>

#include <gst/gst.h>
#include <unistd.h>

namespace {

// Plays one open descriptor through a pipeline built for its type: a wave or MIDI chain, or
// playbin with a film window. ouvrir rewinds the file, builds the pipeline and keeps it only once
// it is prepared; jouer refuses to run before that. A play either blocks until its end or is
// polled by a timer, and both ways finish in arreter, which leaves the pipeline stopped so that
// the next jouer rewinds and starts again.
constexpr char policeSonore[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// In milliseconds: roughly how late the end of a play that does not wait may be noticed while the
// event loop runs.
constexpr int intervalleSurveillance = 40;

struct LibererErreur
{
    void operator()(GError *e) const { g_error_free(e); }
};
using Erreur = std::unique_ptr<GError, LibererErreur>;

// Frees an element nobody took, whether its reference is still floating or not.
void libererElement(GstElement *element)
{
    if (element == nullptr)
        return;
    // A floating reference has no owner yet; sinking it makes it ours, so the single unref below
    // releases either kind.
    if (g_object_is_floating(element))
        gst_object_ref_sink(element);
    gst_object_unref(element);
}

// The source reads the descriptor the file was checked on: opening the file again by its name
// could open whatever the name leads to by then, a pipe that blocks included.
GstElement *pipelineSon(int descripteur, const QString &decodeur, const QString &sortie)
{
    // The source is given a name so that it can be found after parsing, when its descriptor is
    // set.
    const QString description = QStringLiteral("fdsrc name=source ! ") + decodeur
        + QStringLiteral(" ! audioconvert ! audioresample ! ") + sortie;
    GError *brute = nullptr;
    GstElement *pipeline = gst_parse_launch(description.toUtf8().constData(), &brute);
    // The parser can report an error and still return a partly built pipeline, which then has to
    // be freed too.
    if (const Erreur erreur{brute}; erreur) {
        libererElement(pipeline);
        return nullptr;
    }
    GstElement *source = gst_bin_get_by_name(GST_BIN(pipeline), "source");
    g_object_set(source, "fd", descripteur, nullptr);
    gst_object_unref(source);
    return pipeline;
}

GstElement *sortieDecrite(const QString &description)
{
    // TRUE gives the bin ghost pads for its unlinked ends, so that playbin can link it like a
    // single sink.
    GError *brute = nullptr;
    GstElement *sortie
        = gst_parse_bin_from_description(description.toUtf8().constData(), TRUE, &brute);
    if (const Erreur erreur{brute}; erreur) {
        libererElement(sortie);
        return nullptr;
    }
    return sortie;
}

// playbin copes with a film that has a sound track and with one that has none. With no
// description of its own the picture goes to our window.
GstElement *pipelineFilm(int descripteur, const QString &sortieAudio, const QString &sortieVideo,
                         FenetreVideo &fenetre)
{
    gchar *uri = g_strdup_printf("fd://%d", descripteur);
    GstElement *lecteur = gst_element_factory_make("playbin", nullptr);
    GstElement *audio = sortieDecrite(sortieAudio);
    GstElement *video = sortieVideo.isEmpty() ? sortieFenetre(fenetre) : sortieDecrite(sortieVideo);
    // All three are made before the check, so whichever succeeded is freed here; libererElement
    // accepts null for the others.
    if (lecteur == nullptr || audio == nullptr || video == nullptr) {
        g_free(uri);
        for (GstElement *e : {lecteur, audio, video})
            libererElement(e);
        return nullptr;
    }
    // playbin takes over both sinks and keeps its own copy of the address, which is why only uri
    // is freed afterwards.
    g_object_set(lecteur, "uri", uri, "audio-sink", audio, "video-sink", video, nullptr);
    g_free(uri);
    return lecteur;
}

} // namespace

PeripheriqueGStreamer::PeripheriqueGStreamer(TypePeripherique type, int descripteur,
                                             const QString &sortieAudio, const QString &sortieVideo)
    : m_type(type), m_descripteur(descripteur), m_sortieAudio(sortieAudio),
      m_sortieVideo(sortieVideo)
{
    m_surveillance.setInterval(intervalleSurveillance);
    connect(&m_surveillance, &QTimer::timeout, this, &PeripheriqueGStreamer::surveiller);
}

PeripheriqueGStreamer::~PeripheriqueGStreamer()
{
    // The pipeline reads the descriptor until fermer destroys it, so closing the descriptor comes
    // second.
    fermer();
    if (m_descripteur >= 0)
        ::close(m_descripteur);
}

GstElement *PeripheriqueGStreamer::construirePipeline() const
{
    switch (m_type) {
    case TypePeripherique::Onde:
        return pipelineSon(m_descripteur, QStringLiteral("wavparse ! decodebin"), m_sortieAudio);
    case TypePeripherique::Sequenceur: {
        GstElement *pipeline = pipelineSon(
            m_descripteur, QStringLiteral("midiparse ! fluiddec name=synthe"), m_sortieAudio);
        // Without the font file the property is left alone, and the synthesiser keeps its own
        // setting.
        if (pipeline != nullptr && QFileInfo::exists(QString::fromLatin1(policeSonore))) {
            GstElement *synthe = gst_bin_get_by_name(GST_BIN(pipeline), "synthe");
            g_object_set(synthe, "soundfont", policeSonore, nullptr);
            gst_object_unref(synthe);
        }
        return pipeline;
    }
    case TypePeripherique::Video:
        return pipelineFilm(m_descripteur, m_sortieAudio, m_sortieVideo, *m_fenetre);
    }
    return nullptr;
}

ErreurMci PeripheriqueGStreamer::ouvrir()
{
    if (m_type == TypePeripherique::Video) {
        m_fenetre = std::make_unique<FenetreVideo>();
        connect(m_fenetre.get(), &FenetreVideo::fermee, this, &PeripheriqueGStreamer::terminer);
    }
    // Preparing reads from the descriptor's current offset, which an earlier opening may have
    // moved.
    rembobiner();
    GstElement *pipeline = construirePipeline();
    if (pipeline == nullptr) {
        m_fenetre.reset();
        return ErreurMci::PeripheriqueIndisponible;
    }
    auto prepare = std::make_unique<PipelineGStreamer>(pipeline);
    if (const ErreurMci e = prepare->preparer(); e != ErreurMci::Aucune) {
        // The pipeline goes before the window, because its video sink may still be handing
        // pictures to it.
        prepare.reset();
        m_fenetre.reset();
        return e;
    }
    m_pipeline = std::move(prepare);
    return ErreurMci::Aucune;
}

ErreurMci PeripheriqueGStreamer::jouer(bool attendre, bool pleinEcran)
{
    // Reached when ouvrir was not called or failed, or after fermer.
    if (!m_pipeline)
        return ErreurMci::AliasInconnu;
    // The timer of an earlier play must not fire while this one is being set up or waited for.
    m_surveillance.stop();
    m_termine = false;
    if (m_fenetre) {
        if (pleinEcran) {
            // On X11 with no window manager, nobody else would give it the whole screen.
            m_fenetre->setGeometry(m_fenetre->screen()->geometry());
            m_fenetre->showFullScreen();
        } else {
            m_fenetre->resize(m_fenetre->sizeHint());
            m_fenetre->showNormal();
        }
        // Esc must reach the film, not the window that asked for it.
        m_fenetre->activateWindow();
    }
    // Just after ouvrir the pipeline is paused with its first data already read, and moving the
    // offset then would disturb what it reads next. Only a stopped pipeline starts its source
    // afresh.
    if (m_pipeline->arrete())
        rembobiner();
    if (const ErreurMci e = m_pipeline->demarrer(); e != ErreurMci::Aucune) {
        arreter();
        return e;
    }
    if (attendre) {
        const ErreurMci e = m_pipeline->attendreFin();
        arreter();
        return e;
    }
    m_surveillance.start();
    return ErreurMci::Aucune;
}

void PeripheriqueGStreamer::fermer()
{
    m_surveillance.stop();
    m_pipeline.reset();
    m_fenetre.reset();
}

void PeripheriqueGStreamer::surveiller()
{
    // The end of the file and an error both give fin a value, and it is the presence of a value
    // that ends the play.
    if (m_pipeline && m_pipeline->fin())
        terminer();
}

void PeripheriqueGStreamer::terminer()
{
    arreter();
    m_termine = true;
}

void PeripheriqueGStreamer::arreter()
{
    m_surveillance.stop();
    // Stopped before the window is cleared, or a late picture could replace the black one.
    if (m_pipeline)
        m_pipeline->arreter();
    if (m_fenetre) {
        m_fenetre->hide();
        m_fenetre->effacer();
    }
}

void PeripheriqueGStreamer::rembobiner() const
{
    ::lseek(m_descripteur, 0, SEEK_SET);
}
