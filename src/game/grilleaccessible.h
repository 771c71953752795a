// The board as a screen reader sees it: a table of five rows and eight columns whose cells are
// the cards, so that a reader's own table commands and its row and column come from the
// structure, not from the names.
#pragma once

class QObject;

namespace grilleaccessible {

// From now on the board's background shows a reader the table in place of its forty cards, and
// the table stands for `plateau`, the QObject that holds the cards. Installed once.
void installer();

// The table's row and column of `carte`.
int rangee(int carte);
int colonne(int carte);

} // namespace grilleaccessible
