// The program's widget style: Fusion, with a focus ring that can always be seen, and the icons
// nobody may ever see made when first drawn.
#pragma once

class QStyle;

namespace style {

// A new Fusion style for QApplication::setStyle.
//
// The control that holds the keyboard focus shows a solid ring two device-independent pixels wide,
// black or white, whichever stands out more on the control's background (a focus rectangle whose
// background colour is transparent, as over a picture, gets both, white round black); it shows
// whether the focus came by a key or not, and on the menu bar's entry while the bar holds the
// keyboard after F10 or Alt.
//
// The menu bar asks the style, as it is built, for the icon of the button it shows when its menus
// do not fit; making that icon reads a picture through Qt's readers, which loads every image
// plug-in and the libraries behind them. Here the two tool bar extension icons are read only when
// first drawn or measured.
QStyle *creer();

} // namespace style
