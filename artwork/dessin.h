// Pictures described as filled and outlined shapes, drawn with supersampling or written as SVG.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <vector>

namespace dessin {

// One shape: its inside filled, then its outline stroked with round joins; either may be absent.
struct Calque
{
    QPainterPath forme;
    QColor remplissage;
    QColor contour;
    qreal epaisseur = 0;
};

// Shapes painted in order, each over the ones before it.
using Dessin = std::vector<Calque>;

// `dessin` moved by `t`; outline widths follow its scale.
Dessin transforme(const Dessin &dessin, const QTransform &t);

// Draws `dessin`, whose coordinates span `unites`, on a picture of `pixels`.
// What no shape covers stays transparent.
QImage rendre(const Dessin &dessin, QSizeF unites, QSize pixels);

// The same drawing as an SVG document of `cote` pixels a side, viewBox in `unites`.
QString svg(const Dessin &dessin, QSizeF unites, int cote);

} // namespace dessin
