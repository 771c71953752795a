// Loading and building the design's fonts.
#include "plateforme/polices.h"

#include "socle/lecteurfichiers.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QStringList>
#include <QtEndian>
#include <array>
#include <cmath>
#include <span>

namespace polices {

namespace {
const QString dossierWine = QStringLiteral("/usr/share/wine/fonts/");
bool charge = false;
// charger() was called on an unscaled screen: the look-alikes may be registered.
bool permis = false;

// A bitmap size of a look-alike: the height of its cell, and the height of its characters
// (the cell less its internal leading) in the classic face of that size at 96 dots per inch.
struct Frappe
{
    int cellule;
    int caracteres;
};
// MS Sans Serif 8, 10 and 12 points; System 10 points.
constexpr std::array frappesMsSansSerif{Frappe{13, 11}, Frappe{16, 13}, Frappe{20, 16}};
constexpr std::array frappesSystem{Frappe{16, 13}};

// The classic platform asked a bitmap face for characters of the size in pixels and took the
// tallest size whose characters are no taller, or the smallest size of all.
int celluleChoisie(std::span<const Frappe> frappes, int caracteres)
{
    int choisie = frappes.front().cellule;
    for (const Frappe &f : frappes)
        if (f.caracteres <= caracteres)
            choisie = f.cellule;
    return choisie;
}

// Qt registers a bitmap face at the first of its sizes only. A copy of the file with the strike
// of `cellule` pixels listed first in the bitmap location table registers that size; empty when
// the file has no such strike, the file itself when it has one strike only.
QByteArray copiePourTaille(const QByteArray &fichier, int cellule)
{
    const auto u16 = [&](qsizetype o) { return qFromBigEndian<quint16>(fichier.constData() + o); };
    const auto u32 = [&](qsizetype o) { return qFromBigEndian<quint32>(fichier.constData() + o); };
    constexpr qsizetype taillePlace = 48;
    // Where a strike's vertical size in pixels sits in its place.
    constexpr qsizetype placePpemY = 45;
    if (fichier.size() < 12)
        return fichier;
    for (int t = 0; t < u16(4); ++t) {
        const qsizetype entree = 12 + 16 * t;
        if (entree + 16 > fichier.size())
            break;
        if (fichier.sliced(entree, 4) != "EBLC")
            continue;
        const qsizetype places = qsizetype(u32(entree + 8)) + 8;
        if (places > fichier.size())
            break;
        const qsizetype nombre = u32(places - 4);
        if (nombre < 2 || nombre > 16 || places + nombre * taillePlace > fichier.size())
            break;
        for (qsizetype k = 0; k < nombre; ++k) {
            const qsizetype place = places + k * taillePlace;
            if (quint8(fichier[place + placePpemY]) != cellule)
                continue;
            QByteArray copie = fichier;
            copie.replace(places, taillePlace, fichier.sliced(place, taillePlace));
            copie.replace(place, taillePlace, fichier.sliced(places, taillePlace));
            return copie;
        }
        return {};
    }
    return fichier;
}

// A look-alike's file, read at its first use, and the sizes registered from it.
struct Sosie
{
    const char *fichier;
    bool lu = false;
    QByteArray octets;
    QList<int> tailles;
};
std::array<Sosie, 2> sosies{Sosie{"ms_sans_serif.ttf", false, {}, {}},
                            Sosie{"system.ttf", false, {}, {}}};

// Registers the strike of `cellule` pixels of the family's look-alike, once; parsing a face is
// what registering costs, and most sizes are never asked for.
void enregistrer(Famille famille, int cellule)
{
    if (!permis)
        return;
    Sosie &sosie = sosies[famille == Famille::MsSansSerif ? 0 : 1];
    if (sosie.tailles.contains(cellule))
        return;
    sosie.tailles.append(cellule);
    if (!sosie.lu) {
        sosie.lu = true;
        sosie.octets = LecteurFichiersSysteme()
                           .lire(dossierWine + QLatin1String(sosie.fichier), 1024 * 1024)
                           .value_or(QByteArray());
    }
    if (sosie.octets.isEmpty())
        return;
    const QByteArray copie = copiePourTaille(sosie.octets, cellule);
    if (!copie.isEmpty())
        QFontDatabase::addApplicationFontFromData(copie);
}
} // namespace

void charger()
{
    if (charge)
        return;
    charge = true;
    // The look-alikes are drawn for 96 dots per inch; on a scaled screen their glyphs shrink
    // inside their cells, and the outline faces read better.
    const QScreen *ecran = QGuiApplication::primaryScreen();
    permis = !ecran || ecran->devicePixelRatio() <= 1;
}

QFont police(Famille famille, double points, bool gras)
{
    QFont f;
    const QString nom = famille == Famille::MsSansSerif ? QStringLiteral("MS Sans Serif")
                                                        : QStringLiteral("System");
    const int caracteres = static_cast<int>(std::lround(points * 96.0 / 72.0));
    const std::span<const Frappe> frappes = famille == Famille::MsSansSerif
        ? std::span<const Frappe>(frappesMsSansSerif)
        : std::span<const Frappe>(frappesSystem);
    const int cellule = celluleChoisie(frappes, caracteres);
    // Bold text needs only to know whether the face has a bold style, which any of its sizes
    // tells.
    if (!gras || !QFontDatabase::families().contains(nom)
        || QFontDatabase::styles(nom).contains(QStringLiteral("Bold")))
        enregistrer(famille, cellule);
    // The MS Sans Serif look-alike has no bold face, and Qt does not embolden an
    // application font: bold text takes Liberation Sans, as narrow and with a real bold.
    const bool sansGras = gras && !QFontDatabase::styles(nom).contains(QStringLiteral("Bold"));
    if (sansGras)
        f.setFamilies({QStringLiteral("Liberation Sans"), nom, QStringLiteral("DejaVu Sans")});
    else
        f.setFamilies({nom, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // Qt sizes a bitmap face by its cell, an outline face by its characters.
    const bool bitmap
        = !sansGras && QFontDatabase::families().contains(nom) && !QFontDatabase::isScalable(nom);
    if (bitmap) {
        f.setPixelSize(cellule);
    } else {
        f.setPixelSize(caracteres);
    }
    f.setBold(gras);
    return f;
}

} // namespace polices
