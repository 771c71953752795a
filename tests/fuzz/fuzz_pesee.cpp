// libFuzzer target of the help texts' weigher: whatever the text, it reads inside it only, and
// Qt's own text document lays out every text it lets through, as the help window would show it,
// in a few seconds at most.
//
// Input: the bytes of a help file.
#include "game/aide/pesee.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

// Far more than any text the weigher lets through takes on the slowest machine the tests run on,
// far less than the minutes of the texts it is there to refuse. Counted in the processor time of
// the thread that lays the text out: on a machine busy with other tests, the time spent waiting
// for a processor is not Qt's.
constexpr qint64 DelaiMaxMs = 3000;

qint64 tempsProcesseurMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
// The help window's width, less its borders.
constexpr qreal LargeurPage = 540;

// The witness weighs the layout alone: no file a text names is read.
class Document : public QTextDocument
{
protected:
    QVariant loadResource(int type, const QUrl &) override
    {
        if (type == QTextDocument::ImageResource) {
            QImage vide(1, 1, QImage::Format_ARGB32);
            vide.fill(0);
            return vide;
        }
        return QByteArray();
    }
};

// Qt reads the text into its document and lays it out; past the bound, the weigher let through
// a text it should have refused.
void temoigner(const std::function<void(QTextDocument &)> &lire, const char *quoi)
{
    const qint64 debut = tempsProcesseurMs();
    Document document;
    lire(document);
    document.setTextWidth(LargeurPage);
    document.size();
    if (const qint64 duree = tempsProcesseurMs() - debut; duree > DelaiMaxMs) {
        std::fprintf(stderr,
                     "broken rule: Qt took %lld ms of processor time to lay out %s the weigher let "
                     "through\n",
                     static_cast<long long>(duree), quoi);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's document needs fonts, and so an application, with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "fuzz_pesee";
    static char *argv[] = {nom, nullptr};
    static const QGuiApplication *const application = new QGuiApplication(argc, argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    // As the help window reads the file: UTF-8 only, then rich text or plain text by its start.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte
        = utf8(QByteArrayView(reinterpret_cast<const char *>(donnees), qsizetype(taille)));
    if (utf8.hasError() || texte.contains(QChar::Null))
        return 0;
    if (Qt::mightBeRichText(texte.left(1024))) {
        if (const std::optional<QString> page = pesee::html(texte))
            temoigner([&page](QTextDocument &d) { d.setHtml(*page); }, "a page");
    } else if (pesee::texte(texte)) {
        temoigner([&texte](QTextDocument &d) { d.setPlainText(texte); }, "a plain text");
    }
    return 0;
}
