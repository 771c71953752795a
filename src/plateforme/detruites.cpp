// Closing the windows another X client destroys.
#include "plateforme/detruites.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>

namespace {

class Surveillance : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit Surveillance(QObject *parent) : QObject(parent) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *evenement = static_cast<const xcb_generic_event_t *>(message);
        switch (evenement->response_type & ~0x80) {
        case 0: {
            // Qt still unmaps, repaints and destroys the dead window before it forgets it:
            // what the server answers to those is no fault of the program.
            const auto *erreur = static_cast<const xcb_generic_error_t *>(message);
            return (erreur->error_code == XCB_WINDOW || erreur->error_code == XCB_DRAWABLE)
                && m_detruites.contains(erreur->resource_id);
        }
        case XCB_DESTROY_NOTIFY:
            detruite(static_cast<const xcb_destroy_notify_event_t *>(message)->window);
            return false;
        default:
            return false;
        }
    }

private:
    void detruite(xcb_window_t id)
    {
        const QWidgetList fenetres = QApplication::topLevelWidgets();
        for (QWidget *fenetre : fenetres) {
            if (fenetre->internalWinId() != id)
                continue;
            m_detruites.insert(id);
            // Once Qt has done with this event: a close runs a box's end and the window's
            // own handlers, which may ask the server for more.
            QTimer::singleShot(0, fenetre, [fenetre] { fenetre->close(); });
            return;
        }
    }

    // Ids the server gives no other window: they come from the program's own range.
    QSet<xcb_window_t> m_detruites;
};

} // namespace

namespace detruites {

void surveiller()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QCoreApplication::instance()->installNativeEventFilter(
        new Surveillance(QCoreApplication::instance()));
}

} // namespace detruites
