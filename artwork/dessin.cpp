// Supersampled drawing of shape lists, and their SVG form.
#include "dessin.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace dessin {
namespace {

// Shapes are filled without antialiasing at this many times the size, then averaged down
// with integer arithmetic: the bytes then do not depend on the CPU's blending code paths.
constexpr int surechantillonnage = 8;

// Round caps and joins are what svg() also writes as stroke attributes, so the raster and SVG
// outlines end and turn alike. Change both together.
QPen plume(const Calque &c)
{
    return QPen(c.contour, c.epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Averages each block of facteur by facteur pixels into one. The source must be premultiplied and
// its sides should be multiples of facteur, since the division drops leftover columns and rows.
QImage reduire(const QImage &grande, int facteur)
{
    QImage petite(grande.width() / facteur, grande.height() / facteur, QImage::Format_ARGB32);
    const int n = facteur * facteur;
    for (int y = 0; y < petite.height(); ++y) {
        for (int x = 0; x < petite.width(); ++x) {
            // With a factor of 8 a sum reaches at most 64 * 255 = 16320, and 16320 * 255 still
            // fits a 32-bit long.
            long a = 0, r = 0, v = 0, b = 0;
            for (int j = 0; j < facteur; ++j) {
                const auto *ligne =
                    reinterpret_cast<const QRgb *>(grande.constScanLine(y * facteur + j));
                for (int i = 0; i < facteur; ++i) {
                    const QRgb p = ligne[x * facteur + i];
                    a += qAlpha(p);
                    r += qRed(p);
                    v += qGreen(p);
                    b += qBlue(p);
                }
            }
            // The sums are premultiplied; dividing by the alpha sum unpremultiplies them.
            const auto canal = [a](long somme) {
                // A fully transparent block has a zero alpha sum and must skip the division.
                // Adding a / 2 rounds to nearest.
                return a == 0 ? 0 : int((somme * 255 + a / 2) / a);
            };
            // If 16 of 64 pixels are opaque red, a and r are both 4080: red comes back as 255 and
            // alpha as (4080 + 32) / 64 = 64, a full red at quarter opacity.
            petite.setPixel(x, y, qRgba(canal(r), canal(v), canal(b), int((a + n / 2) / n)));
        }
    }
    return petite;
}

// Shortest text with up to three decimals: 12.5 gives "12.500" then "12.5", and 10 gives "10.000"
// then "10". The decimal point stops the trimming before the zeros of the integer part.
QString nombre(qreal v)
{
    QString s = QString::number(v, 'f', 3);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    // A tiny negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0".
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

QString point(QPointF p) { return nombre(p.x()) + u' ' + nombre(p.y()); }

QString chemin(const QPainterPath &forme)
{
    // A subpath that comes back to its start is closed; an open one (a stroke) stays open.
    QString d;
    QPointF debut, dernier;
    // Runs before each new subpath and once after the loop, so the last subpath is closed too. The
    // empty test covers the first move, when there is nothing to close yet.
    const auto finir = [&] {
        if (!d.isEmpty() && dernier == debut)
            d += QStringLiteral("Z ");
    };
    for (int i = 0; i < forme.elementCount(); ++i) {
        const QPainterPath::Element e = forme.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            finir();
            debut = e;
            d += u'M' + point(e) + u' ';
            break;
        case QPainterPath::LineToElement:
            d += u'L' + point(e) + u' ';
            break;
        case QPainterPath::CurveToElement:
            // Qt stores a cubic as three consecutive elements: first control point, second control
            // point, end point.
            d += u'C' + point(e) + u' ' + point(forme.elementAt(i + 1)) + u' ' +
                 point(forme.elementAt(i + 2)) + u' ';
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
        // Relies on i having been advanced past the curve's data, so that this is the curve's end
        // point and not its first control point.
        dernier = forme.elementAt(i);
    }
    finir();
    return d.trimmed();
}

} // namespace

Dessin transforme(const Dessin &dessin, const QTransform &t)
{
    // The determinant is the area scale, so its root is the mean length scale: stretching by 2 and
    // 8 gives 16, hence widths times 4. A rotation gives 1, and abs() admits mirrored transforms.
    const qreal echelle = std::sqrt(std::abs(t.determinant()));
    Dessin resultat;
    for (const Calque &c : dessin)
        resultat.push_back({t.map(c.forme), c.remplissage, c.contour, c.epaisseur * echelle});
    return resultat;
}

QImage rendre(const Dessin &dessin, QSizeF unites, QSize pixels)
{
    // Premultiplied pixels are what the sums in reduire() expect.
    QImage grande(pixels * surechantillonnage, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    grande.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the picture is read.
        QPainter p(&grande);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Maps units to enlarged pixels, each axis on its own, so both sides of unites must be
        // nonzero. For 32 units on 32 pixels the scale is 8, and outline widths grow with it.
        p.scale(grande.width() / unites.width(), grande.height() / unites.height());
        for (const Calque &c : dessin) {
            if (c.remplissage.isValid())
                p.fillPath(c.forme, c.remplissage);
            // The width test matters because Qt draws a zero-width pen as a one-pixel line instead
            // of nothing.
            if (c.contour.isValid() && c.epaisseur > 0)
                p.strokePath(c.forme, plume(c));
        }
    }
    return reduire(grande, surechantillonnage);
}

QString svg(const Dessin &dessin, QSizeF unites, int cote)
{
    QString texte = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                   "height=\"%1\" viewBox=\"0 0 %2 %3\">\n")
                        .arg(cote)
                        .arg(nombre(unites.width()), nombre(unites.height()));
    for (const Calque &c : dessin) {
        texte += QStringLiteral("  <path d=\"%1\"").arg(chemin(c.forme));
        if (c.remplissage.isValid()) {
            texte += QStringLiteral(" fill=\"%1\"").arg(c.remplissage.name());
            // SVG fills by the nonzero rule unless told otherwise, so a path whose hole depends on
            // even-odd filling would come out solid without this attribute.
            if (c.forme.fillRule() == Qt::OddEvenFill)
                texte += QStringLiteral(" fill-rule=\"evenodd\"");
        } else {
            // An SVG path without a fill attribute is painted black.
            texte += QStringLiteral(" fill=\"none\"");
        }
        // Same condition as in rendre(), so both forms outline the same shapes.
        if (c.contour.isValid() && c.epaisseur > 0) {
            texte += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" "
                                    "stroke-linejoin=\"round\"")
                         .arg(c.contour.name(), nombre(c.epaisseur));
        }
        texte += QStringLiteral("/>\n");
    }
    return texte + QStringLiteral("</svg>\n");
}

} // namespace dessin
