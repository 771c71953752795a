// Text from the command line or the environment, quoted in a message for a terminal or a log.
#pragma once

#include <QString>
#include <QStringView>

namespace citation {

// Past this many characters a quoted text is cut, and ends with "…".
inline constexpr qsizetype LongueurMax = 80;

// `brut` as it can be shown on one line: control and formatting characters (a line break, an
// escape sequence, a change of writing direction) written out as \n, \t, \e or \u{XXXX}, so that
// nothing the user or a script passed can break the line or drive the terminal.
QString citer(QStringView brut);

} // namespace citation
