// Building a window's controls the one way both windows do: placed and named from the window's
// geometry table, coloured as the design says.
#pragma once

#include "socle/twips.h"

#include <QPalette>
#include <span>
#include <string_view>

class QColor;
class QWidget;

namespace controles {

// Gives `controle` the name `nom` and the place `table` holds for it. A name missing from the
// table is a fault of the program, never of its input: it throws std::logic_error.
void placer(QWidget *controle, std::span<const twips::Place> table, std::string_view nom);

// A new control of `parent`, named and placed from `table`.
template<typename Controle>
Controle *creer(QWidget *parent, std::span<const twips::Place> table, std::string_view nom)
{
    auto *controle = new Controle(parent);
    placer(controle, table, nom);
    return controle;
}

// `couleur` for `role` in every colour group: a disabled control keeps its colours.
void colorer(QWidget *controle, QPalette::ColorRole role, const QColor &couleur);
// The control's background filled with `fond`; a button's face takes it too.
void remplir(QWidget *controle, const QColor &fond);

} // namespace controles
