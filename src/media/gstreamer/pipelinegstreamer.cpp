// GStreamer state changes and bus messages, turned into media-control results.
#include "media/gstreamer/pipelinegstreamer.h"

#include "plateforme/attente.h"

#include <gst/gst.h>

#include <memory>

namespace {

// Long enough for the synthesiser to load its sound font.
constexpr GstClockTime delaiPreparation = 10 * GST_SECOND;
// Beyond the length of the file, before a play that waits gives up.
constexpr GstClockTime margeLecture = 10 * GST_SECOND;
// How long a play that waits listens to its pipeline between two rounds of window events: short
// enough for a window to be drawn again at once.
constexpr GstClockTime pasAttente = 15 * GST_MSECOND;

struct LibererMessage
{
    void operator()(GstMessage *m) const { gst_message_unref(m); }
};
using Message = std::unique_ptr<GstMessage, LibererMessage>;

struct LibererObjet
{
    void operator()(gpointer o) const { gst_object_unref(o); }
};
using Bus = std::unique_ptr<GstBus, LibererObjet>;

Bus busDe(GstElement *pipeline)
{
    return Bus(gst_element_get_bus(pipeline));
}

Message attendreMessage(GstElement *pipeline, GstClockTime delai, int types)
{
    return Message(gst_bus_timed_pop_filtered(busDe(pipeline).get(), delai,
                                              static_cast<GstMessageType>(types)));
}

// An output that cannot be opened is not the file's fault.
ErreurMci erreurDe(GstMessage *message, ErreurMci sinon)
{
    if (message == nullptr || GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR)
        return sinon;
    GError *erreur = nullptr;
    gst_message_parse_error(message, &erreur, nullptr);
    const bool sortie = erreur->domain == GST_RESOURCE_ERROR
        && (erreur->code == GST_RESOURCE_ERROR_OPEN_WRITE
            || erreur->code == GST_RESOURCE_ERROR_OPEN_READ_WRITE
            || erreur->code == GST_RESOURCE_ERROR_WRITE || erreur->code == GST_RESOURCE_ERROR_BUSY);
    g_error_free(erreur);
    return sortie ? ErreurMci::SortieIndisponible : sinon;
}

} // namespace

PipelineGStreamer::PipelineGStreamer(GstElement *pipeline) : m_pipeline(pipeline)
{
    if (g_object_is_floating(m_pipeline))
        gst_object_ref_sink(m_pipeline);
}

PipelineGStreamer::~PipelineGStreamer()
{
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    gst_object_unref(m_pipeline);
}

ErreurMci PipelineGStreamer::preparer()
{
    switch (gst_element_set_state(m_pipeline, GST_STATE_PAUSED)) {
    case GST_STATE_CHANGE_FAILURE:
        return erreurDe(attendreMessage(m_pipeline, 0, GST_MESSAGE_ERROR).get(),
                        ErreurMci::FormatIllisible);
    case GST_STATE_CHANGE_ASYNC: {
        // Rounds, not the clock: a process stopped and resumed meanwhile has not waited.
        auto restants = delaiPreparation / pasAttente;
        Message m;
        // A synthesiser loading its instruments takes seconds: the windows are drawn meanwhile,
        // and nothing else happens (decisions.md: the win sound's wait still draws the windows).
        const attente::Fin fin = attente::attendreEnDessinant([&] {
            m = attendreMessage(m_pipeline, pasAttente, GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR);
            return m || --restants <= 0;
        });
        // A window is closing: what follows stops at once, and no box stands in its way.
        if (fin == attente::Fin::Fermeture)
            return ErreurMci::Aucune;
        if (m && GST_MESSAGE_TYPE(m.get()) == GST_MESSAGE_ASYNC_DONE)
            return ErreurMci::Aucune;
        return erreurDe(m.get(), ErreurMci::FormatIllisible);
    }
    case GST_STATE_CHANGE_SUCCESS:
    case GST_STATE_CHANGE_NO_PREROLL:
        break;
    }
    return ErreurMci::Aucune;
}

ErreurMci PipelineGStreamer::demarrer()
{
    if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return erreurDe(attendreMessage(m_pipeline, 0, GST_MESSAGE_ERROR).get(),
                        ErreurMci::LectureInterrompue);
    return ErreurMci::Aucune;
}

ErreurMci PipelineGStreamer::attendreFin()
{
    // A header may claim any length, and a stream may stall: the play gives up once the stream
    // has gone a margin past its length, or has not moved on for as many rounds of the wait as
    // the margin holds. The stream's own progress, not the clock: a process stopped and resumed
    // meanwhile finds its sound where it left it.
    gint64 duree = 0;
    const bool dureeConnue
        = gst_element_query_duration(m_pipeline, GST_FORMAT_TIME, &duree) && duree > 0;
    constexpr auto toursImmobiles = margeLecture / pasAttente;
    auto immobiles = toursImmobiles;
    gint64 derniere = -1;
    Message m;
    // decisions.md: the win sound's wait still draws the windows.
    const attente::Fin fin = attente::attendreEnDessinant([&] {
        m = attendreMessage(m_pipeline, pasAttente, GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
        if (m)
            return true;
        gint64 position = 0;
        if (!gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &position))
            return false;
        if (position != derniere) {
            derniere = position;
            immobiles = toursImmobiles;
        }
        return --immobiles <= 0
            || (dureeConnue && position > duree && position - duree > gint64(margeLecture));
    });
    // The player asked for a window to close: the sound stops there, which is no failure.
    if (fin == attente::Fin::Fermeture)
        return ErreurMci::Aucune;
    if (m && GST_MESSAGE_TYPE(m.get()) == GST_MESSAGE_EOS)
        return ErreurMci::Aucune;
    return erreurDe(m.get(), ErreurMci::LectureInterrompue);
}

std::optional<ErreurMci> PipelineGStreamer::fin()
{
    const Message m = attendreMessage(m_pipeline, 0, GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
    if (!m)
        return std::nullopt;
    if (GST_MESSAGE_TYPE(m.get()) == GST_MESSAGE_EOS)
        return ErreurMci::Aucune;
    return erreurDe(m.get(), ErreurMci::LectureInterrompue);
}

void PipelineGStreamer::arreter()
{
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    // An end or an error left on the bus belongs to the play that is over.
    const Bus bus = busDe(m_pipeline);
    gst_bus_set_flushing(bus.get(), TRUE);
    gst_bus_set_flushing(bus.get(), FALSE);
}

bool PipelineGStreamer::arrete() const
{
    GstState etat = GST_STATE_NULL;
    gst_element_get_state(m_pipeline, &etat, nullptr, 0);
    return etat == GST_STATE_NULL;
}
