// What a screen reader says when something changes on screen without the focus moving: a card
// turned, a pair found, a new game, the reveal starting and ending.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QWidget;

namespace accessibilite {

// Has a screen reader say `texte` once, in `fenetre`, without moving the focus and without
// showing anything. What is asked during one handler is said together, once the handler has
// returned (after the focus has moved), or at once when a box is about to open. `apres` holds
// it back longer: Orca drops a notification that comes at the end of a flood of changes (forty
// cards renamed at once), and takes the next one once the flood has passed.
void annoncer(QWidget *fenetre, const QString &texte,
              std::chrono::milliseconds apres = std::chrono::milliseconds::zero());

// How long a notification waits after a change of the whole board.
inline constexpr std::chrono::milliseconds ApresLeFlot{400};

// Says at once what was asked and not yet said: before a modal box takes the screen reader's
// attention.
void publier();

// Every announcement, as it goes to the reader, is passed to `temoin` too: the tests' way of
// hearing the reader. An empty function stops it.
void ecouter(std::function<void(const QString &)> temoin);

} // namespace accessibilite
