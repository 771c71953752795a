// The GStreamer module's two entry points, the only symbols it exports.
#include "media/modulegstreamer.h"

#include "media/gstreamer/peripheriquegstreamer.h"
#include "media/gstreamer/sortieaudio.h"

#include <gst/gst.h>

extern "C" {

Q_DECL_EXPORT bool paironde_gstreamer_demarrer()
{
    if (!gst_is_initialized() && !gst_init_check(nullptr, nullptr, nullptr))
        return false;
    // The plug-ins of a sound's pipeline, loaded here rather than when the sound is played.
    for (const char *nom : {"filesrc", "wavparse", "decodebin", "audioconvert", "audioresample"}) {
        if (GstElementFactory *fabrique = gst_element_factory_find(nom)) {
            if (GstPluginFeature *chargee = gst_plugin_feature_load(GST_PLUGIN_FEATURE(fabrique)))
                gst_object_unref(chargee);
            gst_object_unref(fabrique);
        }
    }
    return true;
}

// A plain pointer across the module's C boundary; the program puts it in its owner at once.
Q_DECL_EXPORT Peripherique *paironde_gstreamer_creer(TypePeripherique type, const QString &fichier,
                                                     const QString &sortieAudio,
                                                     const QString &sortieVideo)
{
    // Chosen again for each device: a sound server may have started or stopped meanwhile.
    const QString sortie
        = sortieAudio.isEmpty() ? choisirSortieAudio(EnvironnementSon::reel()) : sortieAudio;
    return new PeripheriqueGStreamer(type, fichier, sortie, sortieVideo);
}

} // extern "C"

// Both sides must agree on the entry points' types.
static_assert(std::is_same_v<decltype(&paironde_gstreamer_demarrer), modulegstreamer::Demarrer>);
static_assert(std::is_same_v<decltype(&paironde_gstreamer_creer), modulegstreamer::Creer>);
