// The weigher of help texts: a text that Qt's rich-text document would take too long to lay
// out is refused before Qt reads a byte of it. QtCore only, so that it is tested and fuzzed on
// its own.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace pesee {

// What Qt lays out in a moment; a help text beyond any of these is refused. Qt's time grows
// with the square of the nesting depth, of a list's length and of an unbroken word, and
// doubles with each table inside a table.
// The weight: each element counts 1, 2 inside a table, 4 inside a table in a table and so on,
// and each place of a table's grid counts as much as the table.
inline constexpr int PoidsMax = 3000;
inline constexpr int ProfondeurMax = 64;
// Characters of one paragraph, and of one word with no space to break the line at.
inline constexpr int ParagrapheMax = 64 * 1024;
inline constexpr int MotMax = 256;

// The HTML that Qt is to be given for the help text `texte`: what Qt's importer reads of it
// (the fragment alone when the text marks one), without its style sheets; nothing when it is
// too heavy to lay out.
std::optional<QString> html(const QString &texte);

// Whether every paragraph and word of a plain text is within the limits.
bool texte(QStringView texte);

} // namespace pesee
