// Writing the test media files by hand, and the film through GStreamer.
#include "fixturesmedia.h"

#include <QDataStream>
#include <QFile>

#include <gst/gst.h>

namespace fixtures {

namespace {

// Chunk names are exactly four bytes, with neither the length nor the final zero that the stream's
// `<<` would add to a string.
void ecrireBrut(QDataStream &flux, const char *octets)
{
    flux.writeRawData(octets, 4);
}

} // namespace

bool ecrireMidi(const QString &chemin)
{
    QByteArray piste;
    // A zero `delta1` means that the delay fits in the single byte `delta2`.
    auto evenement = [&piste](quint8 delta1, quint8 delta2, quint8 statut, quint8 note,
                              quint8 force) {
        if (delta1 != 0)
            piste.append(char(delta1));
        piste.append(char(delta2)).append(char(statut)).append(char(note)).append(char(force));
    };
    // 240 ticks at 480 a quarter note is written 0x81 0x70 as a variable-length number.
    for (quint8 note : {60, 64, 67, 72}) {
        // In 0x81 0x70 the first byte counts 1 × 128 and the second 112, hence 240.
        evenement(0, 0x00, 0x90, note, 100);
        evenement(0x81, 0x70, 0x80, note, 0);
    }
    // The end-of-track event begins with a zero byte, so its length must be given.
    piste.append("\x00\xFF\x2F\x00", 4);

    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    QDataStream flux(&fichier);
    ecrireBrut(flux, "MThd");
    // MIDI numbers are big-endian, the stream's default. With no tempo event, a quarter note lasts
    // 500 ms, so four notes of 240 ticks make the 1000 ms of `dureeMidiMs`.
    flux << quint32(6) << quint16(0) << quint16(1) << quint16(480);
    ecrireBrut(flux, "MTrk");
    // The length precedes the events, which is why the track is first built in memory.
    flux << quint32(piste.size());
    flux.writeRawData(piste.constData(), int(piste.size()));
    return flux.status() == QDataStream::Ok;
}

namespace {

bool ecrireFilm(const QString &chemin, int images, QSize taille, const char *multiplexeur)
{
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    const QByteArray description
        = QStringLiteral("videotestsrc num-buffers=%1 horizontal-speed=4 ! "
                         "video/x-raw,width=%2,height=%3,framerate=%4/1 ! jpegenc ! %5 ! "
                         "filesink name=cible")
              .arg(images)
              .arg(taille.width())
              .arg(taille.height())
              .arg(imagesParSeconde)
              .arg(QLatin1String(multiplexeur))
              .toUtf8();
    GError *erreur = nullptr;
    GstElement *pipeline = gst_parse_launch(description.constData(), &erreur);
    // The parser can return a partial pipeline along with an error, so both are released.
    if (erreur != nullptr) {
        g_error_free(erreur);
        if (pipeline != nullptr)
            gst_object_unref(pipeline);
        return false;
    }
    GstElement *cible = gst_bin_get_by_name(GST_BIN(pipeline), "cible");
    // Set as a property, the path escapes the parser, which would split it at a space.
    g_object_set(cible, "location", QFile::encodeName(chemin).constData(), nullptr);
    gst_object_unref(cible);

    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(pipeline);
    // End of stream means that the multiplexer has finished the file. After 30 seconds without it
    // or an error, `fin` is null and the result false.
    GstMessage *fin = gst_bus_timed_pop_filtered(
        bus, 30 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool reussi = fin != nullptr && GST_MESSAGE_TYPE(fin) == GST_MESSAGE_EOS;
    if (fin != nullptr)
        gst_message_unref(fin);
    gst_object_unref(bus);
    // A pipeline must be back in the null state before its last reference goes.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return reussi;
}

} // namespace

bool ecrireAvi(const QString &chemin, int images)
{
    return ecrireFilm(chemin, images, tailleFilm, "avimux");
}

bool ecrireMatroska(const QString &chemin, int images, QSize taille)
{
    return ecrireFilm(chemin, images, taille, "matroskamux");
}

bool ecrireTexte(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    return fichier.write("Ceci n'est pas un son, seulement quelques mots.\n") > 0;
}

} // namespace fixtures
