// What a screen reader's actions do on push buttons, check boxes and option buttons.
#pragma once

namespace accessibilite {

// From now on, a screen reader's Press or Toggle on a push button, check box or option button
// is one click of it, as the mouse gives: the control's clicked handler runs once per action,
// and never for a change the program makes itself. The click comes just after the reader's
// call has returned, so that a box it opens does not hold the reader. Installed once.
void installer();

} // namespace accessibilite
