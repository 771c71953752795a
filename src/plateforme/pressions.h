// A screen reader's presses on the controls and menu entries of a window that a modal box blocks.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace pressions {

// Whether an open modal box keeps the mouse and the keys from `controle`'s window: every window
// but the box itself and what opens above it, or only the box's parents for a box of one window.
bool bloque(const QWidget *controle);

// What a screen reader's press does with `controle`: `clic` runs later, from the event loop, as a
// piece of the player's input, unless a modal box blocks the control when the press comes or when
// the click would run. So presses made while a question is open do nothing, as clicks there do,
// and never open a second question inside the first. Nothing runs if `cible` is gone by then.
void presser(QObject *cible, const QWidget *controle, std::function<void()> clic);

// From now on, a screen reader meets each menu entry through an interface whose press is one
// click of the entry, as above. Installed once.
void installerEntreesDeMenu();

} // namespace pressions
