// Waiting inside a handler for something outside the program (a sound playing to its end) while
// the windows go on being drawn.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace attente {

enum class Fin {
    // The condition came true.
    Condition,
    // The player asked to close a window, or the program was asked to quit: the caller stops
    // what it waited for, and the request is carried out once the waiting handler has returned.
    Fermeture,
};

// Asks `finie` again and again, and in between handles only what draws the windows and tells
// their state: exposes, paints, moves, resizes, activation, and what Qt queues for itself.
// Nothing the player does, no timer and no socket notifier reaches the program meanwhile: input
// is delivered after the wait in its order, a timer that came due fires once after it. `finie`
// may block for a few milliseconds; that is the pace of the wait.
Fin attendreEnDessinant(const std::function<bool()> &finie);

// Asks `fenetre` to close as the window system does for its close box, whatever else is open: a
// modal box first ends as its own close box ends it (its Cancel, or its only button), and the
// window is asked once the box is gone; a wait under way ends with Fermeture.
void demanderFermeture(QWidget *fenetre);

// Runs `action` from the event loop, later, as a piece of the player's input: a wait holds it
// back and runs it after, in its order with the rest. For what a screen reader asks of a
// control, which comes to the program as a call and not as an input event. Nothing runs if
// `cible` is gone by then.
void posterCommeEntree(QObject *cible, std::function<void()> action);

} // namespace attente
