// Pictures pulled from an appsink and copied into QImages: Qt draws them on X11, on Wayland
// and off screen alike, with no window handle given to GStreamer.
#include "media/gstreamer/sortiefenetre.h"

#include "media/gstreamer/fenetrevideo.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

namespace {

// Qt's RGB32 is a 32-bit 0xffRRGGBB word, which GStreamer names by its bytes.
constexpr const char *formatImages = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "BGRx" : "xRGB";
// Wider than any screen the program meets; 64 MiB a picture at most.
constexpr int tailleMaximale = 4096;

void deposer(GstSample *echantillon, FenetreVideo &fenetre)
{
    if (echantillon == nullptr)
        return;
    GstVideoInfo info;
    GstVideoFrame image;
    if (gst_video_info_from_caps(&info, gst_sample_get_caps(echantillon))
        && gst_video_frame_map(&image, &info, gst_sample_get_buffer(echantillon), GST_MAP_READ)) {
        const QImage vue(static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(&image, 0)),
                         GST_VIDEO_FRAME_WIDTH(&image), GST_VIDEO_FRAME_HEIGHT(&image),
                         GST_VIDEO_FRAME_PLANE_STRIDE(&image, 0), QImage::Format_RGB32);
        fenetre.deposer(vue.copy());
        gst_video_frame_unmap(&image);
    }
    gst_sample_unref(echantillon);
}

GstFlowReturn surPreparation(GstAppSink *sortie, gpointer fenetre)
{
    deposer(gst_app_sink_pull_preroll(sortie), *static_cast<FenetreVideo *>(fenetre));
    return GST_FLOW_OK;
}

GstFlowReturn surImage(GstAppSink *sortie, gpointer fenetre)
{
    deposer(gst_app_sink_pull_sample(sortie), *static_cast<FenetreVideo *>(fenetre));
    return GST_FLOW_OK;
}

} // namespace

GstElement *sortieFenetre(FenetreVideo &fenetre)
{
    // videoscale makes the pixels square, and brings a crafted film's huge pictures down to a
    // size whose copies cannot flood memory.
    const QByteArray description
        = QStringLiteral("videoconvert ! videoscale ! appsink name=images "
                         "enable-last-sample=false caps=video/x-raw,format=%1,"
                         "pixel-aspect-ratio=1/1,width=[1,%2],height=[1,%2]")
              .arg(QLatin1String(formatImages))
              .arg(tailleMaximale)
              .toUtf8();
    GError *erreur = nullptr;
    GstElement *bin = gst_parse_bin_from_description(description.constData(), TRUE, &erreur);
    if (erreur != nullptr) {
        g_error_free(erreur);
        if (bin != nullptr)
            gst_object_unref(gst_object_ref_sink(bin));
        return nullptr;
    }
    GstElement *images = gst_bin_get_by_name(GST_BIN(bin), "images");
    GstAppSinkCallbacks rappels{};
    rappels.new_preroll = surPreparation;
    rappels.new_sample = surImage;
    gst_app_sink_set_callbacks(GST_APP_SINK(images), &rappels, &fenetre, nullptr);
    gst_object_unref(images);
    return bin;
}
