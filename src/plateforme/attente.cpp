// Waiting while the windows are drawn.
#include "plateforme/attente.h"

#include "socle/signaux.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QInputEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

namespace attente {

namespace {

// A piece of input that comes as a call: what a screen reader asks of a control.
class EntreeDifferee : public QEvent
{
public:
    // A number of its own, fixed rather than registered: the program and its sound module each
    // carry a copy of this code, and the wait in one must know the input posted by the other.
    static constexpr QEvent::Type type() { return static_cast<QEvent::Type>(QEvent::MaxUser - 64); }
    EntreeDifferee(QObject *cible, std::function<void()> action)
        : QEvent(type()), m_cible(cible), m_action(std::move(action))
    {
    }
    EntreeDifferee *clone() const override { return new EntreeDifferee(*this); }
    void executer() const
    {
        if (m_cible)
            m_action();
    }

private:
    QPointer<QObject> m_cible;
    std::function<void()> m_action;
};

// Receives the pieces of input that come as calls, once they are let through.
class Executant : public QObject
{
protected:
    bool event(QEvent *e) override
    {
        if (e->type() != EntreeDifferee::type())
            return QObject::event(e);
        static_cast<EntreeDifferee *>(e)->executer();
        return true;
    }
};

// More than a player can give in one wait; past it, input is let go rather than stored.
constexpr std::size_t capacite = 1000;

enum class Sort {
    Passe,
    Retenu,
    Ecarte,
};

Sort sortDe(const QObject *objet, const QEvent *evenement)
{
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
    case QEvent::NativeGesture:
    case QEvent::EnterWhatsThisMode:
    case QEvent::WhatsThisClicked:
        return Sort::Retenu;
    // A drag waits for its answer at once, and its data go with it: it is refused. Gestures point
    // into Qt's recognisers, which do not keep them for later.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
        return Sort::Ecarte;
    // A notifier is told again for as long as its socket stays ready: unheard now, it is heard
    // after the wait. A signal asking the program to end is heard at once, as a close is.
    case QEvent::SockAct:
        return signaux::estAvis(objet) ? Sort::Passe : Sort::Ecarte;
    // The window system's close request comes to the window; widgets get theirs from it.
    case QEvent::Close:
        return objet->isWindowType() ? Sort::Retenu : Sort::Passe;
    case QEvent::Quit:
        return objet == QCoreApplication::instance() ? Sort::Retenu : Sort::Passe;
    default:
        return evenement->type() == EntreeDifferee::type() ? Sort::Retenu : Sort::Passe;
    }
}

bool estDeplacement(QEvent::Type type)
{
    return type == QEvent::MouseMove || type == QEvent::HoverMove
        || type == QEvent::NonClientAreaMouseMove;
}

// Holds back what the wait must not deliver, to give it back once the wait is over.
class Retenue : public QObject
{
public:
    bool fermeture() const { return m_fermeture; }

    // Posts what was held, in the order it came.
    void rendre()
    {
        for (Retenu &r : m_retenus)
            if (r.destinataire)
                QCoreApplication::postEvent(r.destinataire, r.evenement.release());
        m_retenus.clear();
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        switch (sortDe(objet, evenement)) {
        case Sort::Passe:
            return false;
        case Sort::Ecarte:
            return true;
        case Sort::Retenu:
            break;
        }
        const QEvent::Type type = evenement->type();
        if (type == QEvent::Close || type == QEvent::Quit)
            m_fermeture = true;
        else if (remplaceDeplacement(objet, evenement) || m_retenus.size() >= capacite)
            return true;
        m_retenus.push_back({objet, std::unique_ptr<QEvent>(evenement->clone())});
        return true;
    }

private:
    // A pointer that keeps moving while nothing is handled is only worth its last place.
    bool remplaceDeplacement(const QObject *objet, const QEvent *evenement)
    {
        if (!estDeplacement(evenement->type()) || m_retenus.empty())
            return false;
        Retenu &dernier = m_retenus.back();
        if (dernier.destinataire != objet || dernier.evenement->type() != evenement->type())
            return false;
        const auto *nouveau = static_cast<const QSinglePointEvent *>(evenement);
        const auto *ancien = static_cast<const QSinglePointEvent *>(dernier.evenement.get());
        if (nouveau->buttons() != ancien->buttons() || nouveau->modifiers() != ancien->modifiers())
            return false;
        dernier.evenement.reset(evenement->clone());
        return true;
    }

    struct Retenu
    {
        QPointer<QObject> destinataire;
        std::unique_ptr<QEvent> evenement;
    };
    std::vector<Retenu> m_retenus;
    bool m_fermeture = false;
};

} // namespace

Fin attendreEnDessinant(const std::function<bool()> &finie)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr) {
        while (!finie()) {}
        return Fin::Condition;
    }
    Retenue retenue;
    application->installEventFilter(&retenue);
    // Timers are left as they are: those that come due fire after the wait.
    constexpr QEventLoop::ProcessEventsFlags pendant = QEventLoop::X11ExcludeTimers;
    Fin fin = Fin::Condition;
    for (;;) {
        QCoreApplication::processEvents(pendant);
        if (retenue.fermeture()) {
            fin = Fin::Fermeture;
            break;
        }
        if (finie())
            break;
    }
    application->removeEventFilter(&retenue);
    retenue.rendre();
    return fin;
}

void demanderFermeture(QWidget *fenetre)
{
    QWidget *boite = QApplication::activeModalWidget();
    if (boite && boite != fenetre) {
        // The program's boxes are deleted once answered: by then the handler that opened one has
        // had its answer.
        QObject::connect(boite, &QObject::destroyed, fenetre,
                         [fenetre] { demanderFermeture(fenetre); });
        fenetre = boite;
    }
    // Posted, as the window system's request comes: a wait holds it back and ends.
    if (QWindow *systeme = fenetre->windowHandle())
        QCoreApplication::postEvent(systeme, new QCloseEvent);
}

void posterCommeEntree(QObject *cible, std::function<void()> action)
{
    // One receiver for the program's life, on the thread of the event loop.
    static Executant *const executant = new Executant;
    QCoreApplication::postEvent(executant, new EntreeDifferee(cible, std::move(action)));
}

} // namespace attente
