// The GStreamer device factory.
#include "media/fabriquegstreamer.h"

#include "media/peripheriquegstreamer.h"

#include <QFileInfo>

#include <gst/gst.h>

FabriqueGStreamer::FabriqueGStreamer(const QString &sortieAudio, const QString &sortieVideo)
    : m_sortieAudio(sortieAudio.isEmpty() ? QStringLiteral("autoaudiosink") : sortieAudio)
    , m_sortieVideo(sortieVideo.isEmpty() ? QStringLiteral("autovideosink") : sortieVideo)
{
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
}

bool FabriqueGStreamer::existe(const QString &fichier) const
{
    return QFileInfo(fichier).isFile();
}

std::unique_ptr<Peripherique> FabriqueGStreamer::creer(TypePeripherique type,
                                                       const QString &fichier)
{
    return std::make_unique<PeripheriqueGStreamer>(type, fichier, m_sortieAudio, m_sortieVideo);
}

std::unique_ptr<FabriquePeripheriques> fabriqueGStreamer(const QString &sortieAudio,
                                                         const QString &sortieVideo)
{
    return std::make_unique<FabriqueGStreamer>(sortieAudio, sortieVideo);
}
