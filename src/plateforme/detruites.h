// Windows that another X client destroys: closed as their own close would.
#pragma once

namespace detruites {

// On X11, from now on: a window of the program destroyed by another client is closed through
// Qt as its close box would close it (a box gives its escape button's answer, the main window
// ends the program), and Qt's later requests on the dead window raise no error. Nothing on
// other platforms, whose windows no other client can destroy.
void surveiller();

} // namespace detruites
