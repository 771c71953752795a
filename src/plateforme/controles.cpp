// Building a window's controls from its geometry table.
#include "plateforme/controles.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace controles {

// Names, places and colours a control. placer looks the name up before touching the control, so a
// failed lookup leaves it unchanged; remplir goes through colorer for each palette role it sets.
void placer(QWidget *controle, std::span<const twips::Place> table, std::string_view nom)
{
    const auto place = std::find_if(table.begin(), table.end(),
                                    [nom](const twips::Place &p) { return p.nom == nom; });
    if (place == table.end())
        throw std::logic_error("the window's design has no place for the control "
                               + std::string(nom));
    controle->setObjectName(QLatin1String(nom.data(), static_cast<qsizetype>(nom.size())));
    controle->setGeometry(place->enPixels());
}

void colorer(QWidget *controle, QPalette::ColorRole role, const QColor &couleur)
{
    // Edits a copy of the control's present palette, so colours set earlier for other roles
    // survive.
    QPalette palette = controle->palette();
    palette.setColor(role, couleur);
    controle->setPalette(palette);
}

void remplir(QWidget *controle, const QColor &fond)
{
    colorer(controle, QPalette::Window, fond);
    // A button's face is drawn from the Button role, which Window does not reach.
    if (qobject_cast<QAbstractButton *>(controle))
        colorer(controle, QPalette::Button, fond);
    // Without this a plain child widget would not paint its Window colour.
    controle->setAutoFillBackground(true);
}

} // namespace controles
