// The help window.
#include "game/fenetreaide.h"

#include <QFile>

FenetreAide::FenetreAide(QWidget *parent) : QTextBrowser(parent)
{
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Aide de Paironde"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    resize(560, 480);
    connect(this, &QTextBrowser::anchorClicked, this, &FenetreAide::suivreLien);
}

bool FenetreAide::charger(const QString &fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0 || f.size() > TailleMax)
        return false;
    const QByteArray contenu = f.readAll();
    if (contenu.trimmed().isEmpty())
        return false;
    if (Qt::mightBeRichText(QString::fromUtf8(contenu.left(1024))))
        setHtml(QString::fromUtf8(contenu));
    else
        setPlainText(QString::fromUtf8(contenu));
    return true;
}

QVariant FenetreAide::loadResource(int, const QUrl &)
{
    return {};
}

void FenetreAide::suivreLien(const QUrl &lien)
{
    // Only the anchors inside the page lead anywhere.
    if (lien.isRelative() && lien.path().isEmpty() && lien.hasFragment())
        scrollToAnchor(lien.fragment());
}
