// Opening the display: one that cannot be opened is a French line and a status, not a crash.
#pragma once

#include <QString>
#include <QStringList>

namespace affichage {

// The exit status when no display can be opened.
constexpr int StatutSansAffichage = 1;

// The line for a platform that could not start; `arguments` and the environment values say which
// platform and which display were asked for.
QString messageEchec(const QStringList &arguments, const QString &plateformeEnv,
                     const QString &displayEnv, const QString &waylandEnv);

// While it lives, Qt's fatal "no platform plug-in could be initialized" prints messageEchec and
// ends the program with StatutSansAffichage; Qt's other messages of that time are held back and
// given to the usual handler when the guard ends, so a start that succeeds loses none of them.
class GardeOuverture
{
public:
    explicit GardeOuverture(const QStringList &arguments);
    ~GardeOuverture();
    GardeOuverture(const GardeOuverture &) = delete;
    GardeOuverture &operator=(const GardeOuverture &) = delete;
};

} // namespace affichage
