// The GStreamer device factory.
#include "media/fabriquegstreamer.h"

#include "media/peripheriquegstreamer.h"

#include <QFileInfo>

#include <gst/gst.h>

FabriqueGStreamer::FabriqueGStreamer(const QString &sortieAudio, const QString &sortieVideo)
    : m_sortieAudio(sortieAudio.isEmpty() ? QStringLiteral("autoaudiosink") : sortieAudio)
    , m_sortieVideo(sortieVideo)
{}

bool FabriqueGStreamer::existe(const QString &fichier) const
{
    return QFileInfo(fichier).isFile();
}

std::unique_ptr<Peripherique> FabriqueGStreamer::creer(TypePeripherique type,
                                                       const QString &fichier)
{
    // GStreamer starts with the first sound, not with the program: most runs never play one.
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    return std::make_unique<PeripheriqueGStreamer>(type, fichier, m_sortieAudio, m_sortieVideo);
}

std::unique_ptr<FabriquePeripheriques> fabriqueGStreamer(const QString &sortieAudio,
                                                         const QString &sortieVideo)
{
    return std::make_unique<FabriqueGStreamer>(sortieAudio, sortieVideo);
}
