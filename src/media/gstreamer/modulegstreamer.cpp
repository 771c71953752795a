// The GStreamer module's two entry points, the only symbols it exports.
#include "media/contratmodule.h"

#include "media/gstreamer/peripheriquegstreamer.h"
#include "media/gstreamer/sortieaudio.h"

#include <QDir>
#include <QFile>

#include <gst/gst.h>
#include <sys/stat.h>

namespace {

// Some twenty times the list of a machine with every plug-in Debian ships.
constexpr qint64 tailleRegistreMaximale = qint64(16) << 20;

// GStreamer reads its list of plug-ins from the player's cache before anything else, with a
// blocking open and no bound on its size: a pipe there would keep the start waiting for ever, and
// gigabytes of it would be read into memory.
// decisions.md: a spoilt list of gstreamer's plug-ins is not read
bool registreLisible()
{
    QStringList chemins;
    for (const char *variable : {"GST_REGISTRY_1_0", "GST_REGISTRY"})
        if (const QByteArray chemin = qgetenv(variable); !chemin.isEmpty())
            chemins.append(QFile::decodeName(chemin));
    if (chemins.isEmpty()) {
        const QDir cache(QFile::decodeName(g_get_user_cache_dir())
                         + QStringLiteral("/gstreamer-1.0"));
        for (const QString &nom :
             cache.entryList({QStringLiteral("registry.*.bin")}, QDir::AllEntries | QDir::System))
            chemins.append(cache.filePath(nom));
    }
    for (const QString &chemin : std::as_const(chemins)) {
        struct stat etat = {};
        if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
            continue;
        if (!S_ISREG(etat.st_mode) || etat.st_size > tailleRegistreMaximale)
            return false;
    }
    return true;
}

} // namespace

extern "C" {

Q_DECL_EXPORT quint32 paironde_gstreamer_demarrer()
{
    if (!gst_is_initialized()) {
        if (!registreLisible())
            return quint32(ErreurMci::RegistreAbime);
        if (!gst_init_check(nullptr, nullptr, nullptr))
            return quint32(ErreurMci::DemarrageImpossible);
    }
    // The plug-ins of a sound's pipeline, loaded here rather than when the sound is played.
    for (const char *nom : {"fdsrc", "wavparse", "decodebin", "audioconvert", "audioresample"}) {
        if (GstElementFactory *fabrique = gst_element_factory_find(nom)) {
            if (GstPluginFeature *chargee = gst_plugin_feature_load(GST_PLUGIN_FEATURE(fabrique)))
                gst_object_unref(chargee);
            gst_object_unref(fabrique);
        }
    }
    return quint32(ErreurMci::Aucune);
}

// A plain pointer across the module's C boundary; the program puts it in its owner at once.
Q_DECL_EXPORT Peripherique *paironde_gstreamer_creer(TypePeripherique type, int descripteur,
                                                     const QString &sortieAudio,
                                                     const QString &sortieVideo)
{
    // Chosen again for each device: a sound server may have started or stopped meanwhile.
    const QString sortie
        = sortieAudio.isEmpty() ? choisirSortieAudio(EnvironnementSon::reel()) : sortieAudio;
    return new PeripheriqueGStreamer(type, descripteur, sortie, sortieVideo);
}

} // extern "C"

// Both sides must agree on the entry points' types.
static_assert(std::is_same_v<decltype(&paironde_gstreamer_demarrer), contratmodule::Demarrer>);
static_assert(std::is_same_v<decltype(&paironde_gstreamer_creer), contratmodule::Creer>);
