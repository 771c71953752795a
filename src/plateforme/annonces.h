// What a screen reader says when something changes on screen without the focus moving: a card
// turned, a pair found, a new game, the reveal starting and ending.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QWidget;

namespace annonces {

// How long a notification is held back: `apres` at least; then, while its window is not the
// active one (a box has just closed over it), until the window is active again, `activation`
// at most.
struct Patience
{
    std::chrono::milliseconds apres{};
    std::chrono::milliseconds activation{};
};

// Has a screen reader say `texte` once, in `fenetre`, without moving the focus and without
// showing anything. What is asked during one handler is said together, once the handler has
// returned (after the focus has moved), or at once when a box is about to open.
void annoncer(QWidget *fenetre, const QString &texte, Patience patience = {});

// For the news that follows a change of the whole board (forty cards shown, enabled and
// renamed at once). A reader that lags behind, as Orca does on a busy machine, takes such a
// flood in one go; of all that waits behind a window's activation or a focus change, it then
// keeps only what is about the focus, and a notification is lost. When a box has just closed
// over the window, the window's return to the front is such a change: the news comes after it.
inline constexpr Patience ApresLeFlot{std::chrono::milliseconds{400},
                                      std::chrono::milliseconds{3000}};

// Whether a screen reader hears the new name of the control that has the focus from Qt itself,
// so that it need not be announced: Qt 6.8 and later send the name; Qt 6.4 sends the object in
// its place, which Orca cannot speak. Asked of the Qt the program runs with.
bool nomDuFocusDit();

// Says at once what was asked and not yet said; tells whether there was anything.
bool publier();

// Before a modal box takes the screen reader's attention: what led to the box is said first.
// A reader handles a window's events before all the rest it has queued, the news included, so
// where a reader listens, the news gets a moment of its own (`PauseAvantBoite`) before the box,
// while the windows go on being drawn and the reader's questions answered.
void publierAvantUneBoite();
inline constexpr std::chrono::milliseconds PauseAvantBoite{300};

// Every announcement, as it goes to the reader, is passed to `temoin` too: the tests' way of
// hearing the reader. An empty function stops it.
void ecouter(std::function<void(const QString &)> temoin);

} // namespace annonces
