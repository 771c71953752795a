// Qt's own texts in French.
#include "socle/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace langue {

// False when the French file is not found in Qt's translations folder. The application keeps a
// pointer to `traduction`, not a copy, so it must outlive its use.
bool installerTraductionQt(QTranslator &traduction)
{
    if (!traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduction);
}

} // namespace langue
