// What a top-level window keeps whatever its window manager does.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace fenetres {

// Undoes at once every change of `fenetre` into one of the `refuses` states (maximised, full
// screen, minimised) that a window manager makes despite the window's hints, and puts the window
// back at the size and place it had just before.
void refuserEtats(QWidget *fenetre, Qt::WindowStates refuses);

// The program's icon at every size drawn for it: the PNGs "NxN/apps/<nom>.png" of the icon
// theme folder `dossierIcones`, with `trenteDeux`, when it is not null, in place of the 32 px.
QIcon icone(const QString &dossierIcones, const QString &nom, const QPixmap &trenteDeux);

// The same for the program's windows: its icons are found from the program's data folder (the
// current one before start-up has fixed it), under the application's desktop file name.
QIcon iconeProgramme(const QPixmap &trenteDeux);

} // namespace fenetres
