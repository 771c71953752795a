// The help window.
#include "game/fenetreaide.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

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
    // A folder, a pipe or a device in the file's place would block or flood the reading.
    const QFileInfo info(fichier);
    if (!info.isFile() || info.size() == 0 || info.size() > TailleMax)
        return false;
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contenu = f.read(TailleMax);
    // Help is UTF-8 text; anything else would show as garbage.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte = utf8(contenu);
    if (utf8.hasError() || texte.contains(QChar::Null) || texte.trimmed().isEmpty())
        return false;
    if (Qt::mightBeRichText(texte.left(1024)))
        setHtml(texte);
    else
        setPlainText(texte);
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
