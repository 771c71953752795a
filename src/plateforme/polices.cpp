// Loading and building the design's fonts.
#include "plateforme/polices.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <cmath>

namespace polices {

namespace {
const QString dossierWine = QStringLiteral("/usr/share/wine/fonts/");
bool charge = false;
} // namespace

void charger()
{
    if (charge)
        return;
    charge = true;
    // The look-alikes are drawn for 96 dots per inch; on a scaled screen their glyphs shrink
    // inside their cells, and the outline faces read better.
    const QScreen *ecran = QGuiApplication::primaryScreen();
    if (ecran && ecran->devicePixelRatio() > 1)
        return;
    for (const char *fichier : {"ms_sans_serif.ttf", "system.ttf"}) {
        const QString chemin = dossierWine + QLatin1String(fichier);
        if (QFile::exists(chemin))
            QFontDatabase::addApplicationFont(chemin);
    }
}

QFont police(Famille famille, double points, bool gras)
{
    QFont f;
    const QString nom = famille == Famille::MsSansSerif ? QStringLiteral("MS Sans Serif")
                                                        : QStringLiteral("System");
    // The MS Sans Serif look-alike has no bold face, and Qt does not embolden an
    // application font: bold text takes Liberation Sans, as narrow and with a real bold.
    const bool sansGras = gras && !QFontDatabase::styles(nom).contains(QStringLiteral("Bold"));
    if (sansGras)
        f.setFamilies({QStringLiteral("Liberation Sans"), nom, QStringLiteral("DejaVu Sans")});
    else
        f.setFamilies({nom, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(gras);
    return f;
}

} // namespace polices
