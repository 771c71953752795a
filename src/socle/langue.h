// Qt's own texts (context menus, standard buttons) in French, like the game.
#pragma once

class QTranslator;

namespace langue {

// Loads Qt's French translation into `traduction` and installs it; false when the
// translations are not on this system (Debian's qt6-translations-l10n).
bool installerTraductionQt(QTranslator &traduction);

} // namespace langue
