// The program's widget style: Fusion, with the icons nobody may ever see made when first drawn.
#pragma once

class QStyle;

namespace style {

// A new Fusion style for QApplication::setStyle. The menu bar asks the style, as it is built,
// for the icon of the button it shows when its menus do not fit; making that icon reads a
// picture through Qt's readers, which loads every image plug-in and the libraries behind them.
// Here the two tool bar extension icons are read only when first drawn or measured.
QStyle *creer();

} // namespace style
