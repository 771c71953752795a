// The designs of the card faces, the card back, the window icon and the About window pictures.
#include "motifs.h"

#include <QPolygonF>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace motifs {
namespace {

using dessin::Calque;
using dessin::Dessin;

// Builds each picture as a list of layers, painted from first to last. A face starts from a row of
// the table, whose form is turned into an outline, coloured, then fitted into a zone of a card; a
// back is computed from the card's own size. The single-card pictures place these cards directly,
// while the window icon and the fan build them around the origin and then turn and move them with
// pose(). Shapes use coordinates with y pointing down.
enum class Forme {
    Soleil,
    Carre,
    Goutte,
    Coeur,
    Feuille,
    Lune,
    Triangle,
    Etoile,
    Hexagone,
    Anneau,
    Croix,
    Trefle,
    Losange,
    Fleur,
    Eclair,
    Fleche,
    Sablier,
    Couronne,
    Nuage,
    Maison,
};

// In both cases fond paints the card and motif the shape; bicolore decides which of the two the
// outline colour is derived from.
struct Face
{
    Forme forme;
    QRgb fond;
    QRgb motif;
    bool bicolore; // the first colour of the name fills the face, the second the shape
};

constexpr QRgb creme = qRgb(250, 246, 232);
constexpr QRgb blanc = qRgb(255, 255, 255);
constexpr QRgb noir = qRgb(22, 22, 22);
constexpr QRgb jaune = qRgb(248, 208, 0);
constexpr QRgb bleu = qRgb(40, 130, 240);
constexpr QRgb rouge = qRgb(228, 28, 32);
constexpr QRgb vert = qRgb(40, 170, 60);
constexpr QRgb vertFonce = qRgb(20, 96, 40);
constexpr QRgb violet = qRgb(128, 56, 168);
constexpr QRgb gris = qRgb(128, 128, 128);
constexpr QRgb grisClair = qRgb(196, 196, 196);

// The position in this table is the index taken by face(). The constants faceCoeur and faceEtoile,
// the list in eventail() and the names paired with the faces all depend on it, so inserting or
// moving a row shifts them.
constexpr std::array<Face, 20> faces = {{
    {Forme::Soleil, creme, jaune, false},
    {Forme::Carre, creme, noir, false},
    {Forme::Goutte, creme, bleu, false},
    {Forme::Coeur, creme, qRgb(150, 14, 30), false},
    {Forme::Feuille, creme, vertFonce, false},
    {Forme::Lune, creme, qRgb(84, 22, 112), false},
    {Forme::Triangle, creme, qRgb(28, 70, 172), false},
    {Forme::Etoile, creme, qRgb(12, 28, 96), false},
    {Forme::Hexagone, creme, gris, false},
    {Forme::Anneau, creme, grisClair, false},
    {Forme::Croix, creme, rouge, false},
    {Forme::Trefle, creme, vert, false},
    {Forme::Losange, noir, bleu, true},
    {Forme::Fleur, vert, blanc, true},
    {Forme::Eclair, vert, rouge, true},
    {Forme::Fleche, noir, rouge, true},
    {Forme::Sablier, noir, blanc, true},
    {Forme::Couronne, qRgb(124, 72, 28), jaune, true},
    {Forme::Nuage, violet, qRgb(178, 178, 178), true},
    {Forme::Maison, vertFonce, jaune, true},
}};

// In units of the shape's square, so it shrinks with the shape when a card is drawn smaller.
constexpr qreal epaisseurContour = 1.2;

// The factor must stay between 0 and 1 to give valid components. Fractions are cut off: half of
// (248, 208, 0) is (124, 104, 0).
QColor assombri(QRgb c, qreal facteur)
{
    return QColor(int(qRed(c) * facteur), int(qGreen(c) * facteur), int(qBlue(c) * facteur));
}

// Closing the path gives the outline a proper join at the first corner and makes the SVG form end
// in Z.
QPainterPath polygone(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    p.closeSubpath();
    return p;
}

QPainterPath disque(QPointF centre, qreal rayon)
{
    QPainterPath p;
    p.addEllipse(centre, rayon, rayon);
    return p;
}

// Merges the parts into one outline. Merely adding them to one path would stroke the edges inside
// the shape and, under the even-odd rule, leave the overlaps empty.
QPainterPath reunion(std::initializer_list<QPainterPath> parties)
{
    QPainterPath r;
    for (const QPainterPath &p : parties)
        r = r.united(p);
    return r;
}

// As y points down, angles grow clockwise on screen and -90 is straight up.
QPointF polaire(QPointF centre, qreal rayon, qreal degres)
{
    const qreal a = degres * std::numbers::pi / 180;
    return centre + QPointF(rayon * std::cos(a), rayon * std::sin(a));
}

// Outer tips and inner corners alternate every 36 degrees, starting from the top. The centre sits
// at 17.5 because a star reaches farther up than down: its tips span from y = 4 to about 28.4,
// close to centred in the square.
QPainterPath etoile()
{
    QPolygonF points;
    for (int k = 0; k < 10; ++k)
        points << polaire({16, 17.5}, k % 2 == 0 ? 13.5 : 5.6, -90 + 36 * k);
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    return p;
}

// Starting at angle 0 puts corners at the left and right and flat sides at the top and bottom.
QPainterPath hexagone()
{
    QPolygonF points;
    for (int k = 0; k < 6; ++k)
        points << polaire({16, 16}, 13, 60 * k);
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    return p;
}

// Outlines are laid out on a 32-unit square with a margin for the stroke. A new Forme value needs
// its own case here, otherwise it falls through to the empty path at the end.
QPainterPath contourForme(Forme forme)
{
    switch (forme) {
    case Forme::Soleil: {
        // Detached rays, so that it cannot pass for a flower or a star.
        QPainterPath p = disque({16, 16}, 7.5);
        // Each ray is a triangle 26 degrees wide at radius 10, which leaves a gap of 2.5 around
        // the central disc.
        for (int k = 0; k < 8; ++k) {
            const qreal a = 45 * k;
            p.addPolygon(QPolygonF({polaire({16, 16}, 10, a - 13), polaire({16, 16}, 15, a),
                                    polaire({16, 16}, 10, a + 13)}));
            p.closeSubpath();
        }
        return p;
    }
    case Forme::Carre: {
        QPainterPath p;
        p.addRect(5.5, 5.5, 21, 21);
        return p;
    }
    case Forme::Goutte: {
        QPainterPath p;
        p.moveTo(16, 3);
        p.cubicTo(18, 8.5, 24.5, 13, 24.5, 20);
        // Qt counts positive sweeps counterclockwise, so -180 runs from the right end (24.5, 20)
        // through the bottom to (7.5, 20). Both ends match the neighbouring curves, so no extra
        // line appears.
        p.arcTo(QRectF(7.5, 11.5, 17, 17), 0, -180);
        p.cubicTo(7.5, 13, 14, 8.5, 16, 3);
        p.closeSubpath();
        return p;
    }
    case Forme::Coeur: {
        QPainterPath p;
        p.moveTo(16, 28);
        // The two halves mirror each other about x = 16: matching x coordinates add up to 32, such
        // as 9 and 23. Edit them in pairs.
        p.cubicTo(9, 22.5, 3, 17.5, 3, 11.5);
        p.cubicTo(3, 7, 6.5, 4, 10, 4);
        p.cubicTo(12.8, 4, 15, 5.8, 16, 8.5);
        p.cubicTo(17, 5.8, 19.2, 4, 22, 4);
        p.cubicTo(25.5, 4, 29, 7, 29, 11.5);
        p.cubicTo(29, 17.5, 23, 22.5, 16, 28);
        p.closeSubpath();
        return p;
    }
    case Forme::Feuille: {
        QPainterPath p;
        // The leaf's base; motif() starts the stem at this same point.
        p.moveTo(6.5, 25.5);
        p.cubicTo(5, 13, 13, 5.5, 27, 5);
        p.cubicTo(27, 19, 19, 27, 6.5, 25.5);
        p.closeSubpath();
        return p;
    }
    case Forme::Lune:
        return disque({15, 17}, 12.5).subtracted(disque({21.5, 12}, 10));
    case Forme::Triangle:
        return polygone({{16, 3}, {29.5, 27.5}, {2.5, 27.5}});
    case Forme::Etoile:
        return etoile();
    case Forme::Hexagone:
        return hexagone();
    case Forme::Anneau: {
        QPainterPath p;
        p.addEllipse(QPointF(16, 16), 12.5, 12.5);
        // The smaller circle becomes a hole through the path's default even-odd rule, without any
        // subtraction.
        p.addEllipse(QPointF(16, 16), 6, 6);
        return p;
    }
    case Forme::Croix:
        return polygone({{12, 4},
                         {20, 4},
                         {20, 12},
                         {28, 12},
                         {28, 20},
                         {20, 20},
                         {20, 28},
                         {12, 28},
                         {12, 20},
                         {4, 20},
                         {4, 12},
                         {12, 12}});
    case Forme::Trefle:
        // The small disc at (16, 15.5) fills the gap that the three leaves leave between them: its
        // centre is 6 units from the nearest leaf centre, beyond the radius of 5.8.
        return reunion({disque({16, 9.5}, 5.8), disque({9.5, 17.5}, 5.8),
                        disque({22.5, 17.5}, 5.8), disque({16, 15.5}, 4),
                        polygone({{16, 14}, {21, 28}, {11, 28}})});
    case Forme::Losange:
        return polygone({{16, 2.5}, {28.5, 16}, {16, 29.5}, {3.5, 16}});
    case Forme::Fleur: {
        QPainterPath p = disque({16, 16}, 6);
        // Petal centres are about 8.8 apart and petals 11.2 across, so neighbours overlap and
        // unite into a single outline.
        for (int k = 0; k < 5; ++k)
            p = p.united(disque(polaire({16, 16}, 7.5, -90 + 72 * k), 5.6));
        return p;
    }
    case Forme::Eclair:
        return polygone({{17, 2.5}, {6.5, 18}, {14, 18}, {10.5, 29.5}, {26, 12},
                         {18.5, 12}, {24, 2.5}});
    case Forme::Fleche:
        return polygone({{16, 2.5}, {28.5, 15.5}, {21, 15.5}, {21, 29}, {11, 29}, {11, 15.5},
                         {3.5, 15.5}});
    case Forme::Sablier:
        return polygone({{6, 3.5}, {26, 3.5}, {26, 7}, {19, 16}, {26, 25}, {26, 28.5},
                         {6, 28.5}, {6, 25}, {13, 16}, {6, 7}});
    case Forme::Couronne:
        return reunion({polygone({{4.5, 10}, {10.5, 18}, {16, 7}, {21.5, 18}, {27.5, 10},
                                  {25.5, 26}, {6.5, 26}}),
                        disque({4.5, 9.5}, 2.6), disque({16, 6.5}, 2.6), disque({27.5, 9.5}, 2.6)});
    case Forme::Nuage: {
        QPainterPath base;
        // The radius is half the height of 9.5, which makes both ends full half-circles.
        base.addRoundedRect(QRectF(3.5, 16.5, 25, 9.5), 4.75, 4.75);
        return reunion({base, disque({10.5, 17}, 5.5), disque({17, 12.5}, 7.5),
                        disque({23.5, 16.5}, 5.5)});
    }
    case Forme::Maison: {
        QPainterPath porte;
        // The door runs down to y = 31.5, past the house's base at 28.5, so the subtraction opens
        // the base instead of leaving a thin strip under the door.
        porte.addRect(13, 19.5, 6, 12);
        return polygone({{16, 3}, {29, 15}, {25.5, 15}, {25.5, 28.5}, {6.5, 28.5}, {6.5, 15},
                         {3, 15}})
            .subtracted(porte);
    }
    }
    return {};
}

// An open path, meant to be stroked without a fill.
QPainterPath segment(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

// The face's shape on the 32-unit square, without its background.
Dessin motif(int indice)
{
    // The index must be from 0 to 19; it is not checked here.
    const Face &f = faces[indice];
    // Light shapes on a light face need a dark rim; on a coloured face the rim is a shade of it.
    const QColor contour = assombri(f.bicolore ? f.fond : f.motif, 0.5);
    Dessin d{{contourForme(f.forme), QColor(f.motif), contour, epaisseurContour}};
    if (f.forme == Forme::Feuille) {
        // The vein and the stem both lie on the diagonal x + y = 32, which is the leaf's axis.
        // Their empty fill colour is invalid, so they are only stroked.
        d.push_back({segment({8.5, 23.5}, {22, 10}), {}, contour, epaisseurContour});
        d.push_back({segment({6.5, 25.5}, {3.5, 28.5}), {}, contour, 2});
    } else if (f.forme == Forme::Fleur) {
        // The centre takes the card's colour, which makes it look like an opening in the flower.
        d.push_back({disque({16, 16}, 3.2), QColor(f.fond), contour, epaisseurContour});
    }
    return d;
}

QPainterPath rectangleArrondi(const QRectF &r, qreal rayon)
{
    QPainterPath p;
    if (rayon > 0)
        p.addRoundedRect(r, rayon, rayon);
    else
        p.addRect(r);
    return p;
}

constexpr QRgb bordCarte = qRgb(60, 60, 60);

// A face card in `cadre`, its shape drawn in `zone`.
Dessin carteFace(int indice, const QRectF &cadre, qreal rayon, qreal bord, const QRectF &zone)
{
    // A border of 0 gives an invalid colour, which the drawing code reads as no outline.
    Dessin d{{rectangleArrondi(cadre, rayon), QColor(faces[indice].fond),
              bord > 0 ? QColor(bordCarte) : QColor(), bord}};
    // Points are scaled first and moved second, although the calls are in the other order. With a
    // zone from -7.5 to 7.5, the point 16 of the 32-unit square becomes 7.5 and then lands on 0.
    QTransform t;
    t.translate(zone.x(), zone.y());
    t.scale(zone.width() / carre.width(), zone.height() / carre.height());
    // The outline is scaled too: 1.2 becomes 0.5625 in a zone of 15 units.
    for (const Calque &c : dessin::transforme(motif(indice), t))
        d.push_back(c);
    return d;
}

// A back card in `cadre`: a teal panel crossed by a lattice, with a cream lozenge in the middle.
Dessin carteDos(const QRectF &cadre, qreal rayon, qreal bord, bool enfonce)
{
    // One thirty-second of the shorter side; nearly every measure below is a multiple of it, so
    // the pattern keeps its proportions on cards of different sizes.
    const qreal u = std::min(cadre.width(), cadre.height()) / 32;
    const qreal teinte = enfonce ? 0.7 : 1.0;
    const auto couleur = [teinte](QRgb c) { return assombri(c, teinte); };
    // A pressed card keeps its frame, while the panel and everything centred on it move one step
    // right and down.
    const QPointF decalage = enfonce ? QPointF(u, u) : QPointF();
    const QRgb sarcelle = qRgb(0, 108, 118);
    const QRgb treillis = qRgb(88, 178, 182);
    const QRgb sombre = qRgb(0, 58, 66);

    Dessin d{{rectangleArrondi(cadre, rayon), couleur(creme),
              bord > 0 ? QColor(bordCarte) : QColor(), bord}};
    if (enfonce) {
        // The shadow that the raised rim casts on a card pushed into the table.
        const qreal e = 2 * u;
        const qreal g = cadre.left(), h = cadre.top(), dr = cadre.right(), b = cadre.bottom();
        // An L-shaped band along the top and left edges, two steps wide.
        d.push_back({polygone({{g, h}, {dr, h}, {dr, h + e}, {g + e, h + e}, {g + e, b}, {g, b}}),
                     QColor(qRgb(96, 92, 84)), {}, 0});
    }

    // The margin is 3 steps all round, or 4 at the top and left and 2 at the bottom and right when
    // pressed.
    const QRectF panneau = cadre.adjusted(3 * u, 3 * u, -3 * u, -3 * u).translated(decalage);
    // The panel's corners are tighter than the card's, but never less than one step on a rounded
    // card.
    const QPainterPath formePanneau =
        rectangleArrondi(panneau, rayon > 0 ? std::max(rayon - 2 * u, u) : 1.5 * u);
    d.push_back({formePanneau, couleur(sarcelle), {}, 0});

    // Two families of diagonal bars crossing at the centre of the card.
    const QPointF c = panneau.center();
    // demi is measured vertically on a bar at 45 degrees, where the true thickness is smaller by
    // the square root of 2. The factor cancels that, leaving bars 1.5 steps thick.
    const qreal pas = 5.5 * u, demi = 0.75 * u * std::numbers::sqrt2;
    // The bars overshoot the panel by one unit so that their square ends are cut off by the
    // intersection below.
    const qreal x0 = panneau.left() - 1, x1 = panneau.right() + 1;
    QPainterPath barres;
    // With the even-odd rule the crossings would be holes. The winding rule fills them because
    // both families list their corners in the same direction, so the counts add up instead of
    // cancelling.
    barres.setFillRule(Qt::WindingFill);
    // Eight bars on each side reach 44 steps from the centre along x + y, more than the 33 or so
    // needed for the corners of the tallest card drawn here.
    for (int k = -8; k <= 8; ++k) {
        // One family follows lines where x + y is constant, the other lines where x - y is.
        const qreal somme = c.x() + c.y() + k * pas;
        const qreal difference = c.x() - c.y() + k * pas;
        barres.addPolygon(QPolygonF({{x0, somme - x0 - demi}, {x1, somme - x1 - demi},
                                     {x1, somme - x1 + demi}, {x0, somme - x0 + demi}}));
        barres.closeSubpath();
        barres.addPolygon(QPolygonF({{x0, x0 - difference - demi}, {x1, x1 - difference - demi},
                                     {x1, x1 - difference + demi}, {x0, x0 - difference + demi}}));
        barres.closeSubpath();
    }
    d.push_back({barres.intersected(formePanneau), couleur(treillis), {}, 0});
    // Painted after the lattice, so that the rim covers the cut ends of the bars.
    d.push_back({formePanneau, {}, couleur(sombre), 0.9 * u});

    // Half-diagonals of the cream lozenge and of the red one inside it.
    const qreal l = 6.5 * u, m = 3 * u;
    d.push_back({polygone({c + QPointF(0, -l), c + QPointF(l, 0), c + QPointF(0, l),
                           c + QPointF(-l, 0)}),
                 couleur(creme), couleur(sombre), 0.9 * u});
    d.push_back({polygone({c + QPointF(0, -m), c + QPointF(m, 0), c + QPointF(0, m),
                           c + QPointF(-m, 0)}),
                 couleur(qRgb(196, 40, 44)), {}, 0});
    return d;
}

// Takes its first drawing by value and extends that copy; the layers of dessus come last and so
// lie on top.
Dessin ajoute(Dessin d, const Dessin &dessus)
{
    d.insert(d.end(), dessus.begin(), dessus.end());
    return d;
}

// A point is turned about the origin first and then moved to centre, so a card drawn around the
// origin spins about centre. Positive angles turn clockwise on screen.
QTransform pose(QPointF centre, qreal degres)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degres);
    return t;
}

// Positions in the table of faces.
constexpr int faceCoeur = 3;
constexpr int faceEtoile = 7;

} // namespace

// No rounding and no border: the card fills the square to its edges, and the zone is the square
// itself, so the shape keeps its original size.
dessin::Dessin face(int indice)
{
    const QRectF tout(QPointF(), carre);
    return carteFace(indice, tout, 0, 0, tout);
}

dessin::Dessin dos(bool enfonce) { return carteDos(QRectF(QPointF(), carre), 0, 0, enfonce); }

dessin::Dessin icone()
{
    // Centred on the origin, so that pose() turns each card about its own middle. The back leans
    // left and the heart card, painted second, leans right over it.
    const QRectF cadre(-8.5, -11.5, 17, 23);
    const QRectF zone(-7.5, -7.5, 15, 15);
    return ajoute(dessin::transforme(carteDos(cadre, 2.2, 0.9, false), pose({11.5, 15}, -14)),
                  dessin::transforme(carteFace(faceCoeur, cadre, 2.2, 0.9, zone),
                                     pose({20.5, 17}, 10)));
}

dessin::Dessin apropos1()
{
    return carteFace(faceEtoile, QRectF(5, 1.5, 22, 29), 2.5, 1, QRectF(5.5, 5.5, 21, 21));
}

// Same frame, radius and border as apropos1(), so the two pictures show the card's front and back
// in the same place.
dessin::Dessin apropos2() { return carteDos(QRectF(5, 1.5, 22, 29), 2.5, 1, false); }

dessin::Dessin eventail()
{
    const QRectF tout(QPointF(), tailleEventail);
    // The outline of the second layer is 2 wide on a rectangle inset by 1, so it covers exactly
    // the outer 2 units and none of it is clipped at the picture's edge.
    Dessin d{{rectangleArrondi(tout, 0), QColor(qRgb(214, 242, 214)), {}, 0},
             {rectangleArrondi(tout.adjusted(1, 1, -1, -1), 0), {}, QColor(qRgb(64, 140, 84)), 2}};
    QPainterPath ombre;
    ombre.addEllipse(QPointF(56.5, 123), 34, 6);
    d.push_back({ombre, QColor(qRgb(176, 214, 178)), {}, 0});

    // Cards turn about a point below their bottom edge, like a hand of cards held open.
    const QPointF pivot(56.5, 138);
    // The card lies above the origin, its bottom edge 44 units from the pivot, which is what
    // spreads the cards when they turn.
    const QRectF cadre(-18, -96, 36, 52);
    // The upper left corner is the part of a card that stays in view once the next one, turned
    // further clockwise, covers its right side.
    const QRectF coin(-17, -94, 17, 17);
    // Indices into the table of faces, from the lowest card to the topmost: clover, sun, star and
    // drop.
    const std::array<int, 4> visibles = {11, 0, faceEtoile, 2};
    d = ajoute(d, dessin::transforme(carteDos(cadre, 3.5, 1.1, false), pose(pivot, -24)));
    // The faces stand at -12, 0, 12 and 24 degrees. With the back at -24, the five cards are
    // evenly spaced and symmetric about the vertical.
    for (int k = 0; k < 4; ++k) {
        const bool dessus = k == 3;
        // The last card is not covered by another, so it shows its shape large and centred instead
        // of in the corner.
        const QRectF zone = dessus ? QRectF(-14, -87, 28, 28) : coin;
        d = ajoute(d, dessin::transforme(carteFace(visibles[k], cadre, 3.5, 1.1, zone),
                                         pose(pivot, -12 + 12 * k)));
    }
    return d;
}

} // namespace motifs
