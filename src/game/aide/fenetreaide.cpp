// The help window.
#include "game/aide/fenetreaide.h"

#include "game/aide/pesee.h"
#include "plateforme/annonces.h"
#include "plateforme/placement.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {
QImage imageVide()
{
    QImage vide(1, 1, QImage::Format_ARGB32_Premultiplied);
    vide.fill(Qt::transparent);
    return vide;
}

} // namespace

FenetreAide::FenetreAide(QWidget *parent) : FenetreAide(m_systeme, parent) {}

FenetreAide::FenetreAide(LecteurFichiers &lecteur, QWidget *parent)
    : QTextBrowser(parent), m_lecteur(lecteur), m_vide(imageVide())
{
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Aide de Paironde"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // A text view: on a smaller screen it fits the screen, and its text scrolls as ever.
    resize(placement::tailleTenue(this, QSize(560, 480)));
    connect(this, &QTextBrowser::anchorClicked, this, &FenetreAide::suivreLien);
    // Read by the keyboard too: a caret that the arrows and the Page keys move through the text,
    // which a screen reader follows line by line; Tab goes from link to link.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // The window is its text: opening it puts the focus there, at the start.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    // Esc or Ctrl+W closes it, as help windows do.
    for (const QKeySequence &touche :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *raccourci = new QShortcut(touche, this);
        connect(raccourci, &QShortcut::activated, this, &QWidget::close);
    }
}

bool FenetreAide::charger(const QString &fichier)
{
    // A folder, a pipe or a device in the file's place would block or flood the reading.
    const std::optional<QByteArray> contenu = m_lecteur.lire(fichier, TailleMax);
    if (!contenu || contenu->isEmpty())
        return false;
    // Help is UTF-8 text; anything else would show as garbage.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte = utf8(*contenu);
    if (utf8.hasError() || texte.contains(QChar::Null) || texte.trimmed().isEmpty())
        return false;
    const bool html = Qt::mightBeRichText(texte.left(1024));
    QString page;
    if (html) {
        std::optional<QString> legere = pesee::html(texte);
        if (!legere)
            return false;
        page = std::move(*legere);
    } else if (!pesee::texte(texte)) {
        return false;
    }

    const QString dossier = QFileInfo(fichier).absoluteDir().canonicalPath();
    m_dossier = dossier.isEmpty() ? QString() : dossier + u'/';
    m_images.clear();
    m_budget = ImagesBudget;
    m_retours.clear();
    if (html)
        setHtml(page);
    else
        setPlainText(texte);
    return true;
}

QVariant FenetreAide::loadResource(int type, const QUrl &nom)
{
    // decisions.md: the help window opens only its own pictures.
    // Qt's text document keeps the answer for the name whatever kind of resource is asked for
    // next, and opens the path itself for any answer that is not a picture: every kind gets one.
    if (type == QTextDocument::ImageResource) {
        const QImage trouvee = image(nom);
        if (!trouvee.isNull())
            return trouvee;
    }
    return m_vide;
}

QImage FenetreAide::image(const QUrl &nom)
{
    if (m_dossier.isEmpty())
        return {};
    QString chemin;
    if (nom.scheme().isEmpty())
        chemin = nom.path();
    else if (nom.isLocalFile() && nom.host().isEmpty())
        chemin = nom.toLocalFile();
    if (chemin.isEmpty())
        return {};
    // Links are followed to their end before anything is decided, so none leads out.
    const QString reel = QFileInfo(QDir(m_dossier).filePath(chemin)).canonicalFilePath();
    if (!reel.startsWith(m_dossier))
        return {};
    const auto connue = m_images.constFind(reel);
    if (connue != m_images.constEnd())
        return *connue;

    QImage image;
    const QFileInfo info(reel);
    if (info.isFile() && info.size() <= std::min(ImageTailleMax, m_budget)) {
        if (const std::optional<QByteArray> octets = m_lecteur.lire(reel, ImageTailleMax)) {
            m_budget -= octets->size();
            QBuffer tampon;
            tampon.setData(*octets);
            QImageReader lecteur(&tampon);
            // Formats whose header tells the size that decoding will take; the size is checked
            // before a single pixel is decoded.
            static const QSet<QByteArray> formats{"png", "jpeg", "bmp", "gif"};
            const QSize taille = lecteur.size();
            const qint64 memoire = qint64(taille.width()) * taille.height() * 4;
            if (formats.contains(lecteur.format()) && taille.isValid()
                && taille.width() <= ImageCoteMax && taille.height() <= ImageCoteMax
                && memoire <= m_budget) {
                image = lecteur.read();
                m_budget -= memoire;
                if (image.size() != taille)
                    image = {};
            }
        }
    }
    m_images.insert(reel, image);
    return image;
}

bool FenetreAide::focusNextPrevChild(bool suivant)
{
    bool lien = false;
    if (!textCursor().hasSelection()) {
        // decisions.md: tab in the help goes on from the caret
        // Qt's Tab starts from the start of the text wherever the caret is: from a section that
        // a link led to, it would go back to the contents. It starts from the caret, and from the
        // text's other end only when no link is left on that side.
        const int position = textCursor().position();
        lien = parcourirLiens(suivant, [position, suivant](const QTextCursor &l) {
            return suivant ? l.selectionEnd() > position : l.selectionStart() < position;
        });
    }
    if (!lien)
        lien = QTextBrowser::focusNextPrevChild(suivant);
    // Qt selects the link without telling a screen reader of it.
    if (lien && textCursor().hasSelection())
        annonces::annoncer(this, tr("%1, lien").arg(textCursor().selectedText()));
    return lien;
}

void FenetreAide::keyPressEvent(QKeyEvent *evenement)
{
    // Qt's Enter follows a link reached by Tab only; the arrows read the contents line by line,
    // and Enter on a line's link follows it too.
    const bool entree = evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter;
    const QTextCursor ici = textCursor();
    if (entree && !ici.hasSelection()) {
        QTextCursor apres = ici;
        const int position = ici.position();
        if (apres.movePosition(QTextCursor::NextCharacter) && apres.block() == ici.block()
            && apres.charFormat().isAnchor() && !apres.charFormat().anchorHref().isEmpty()) {
            parcourirLiens(
                true, [position](const QTextCursor &l) { return l.selectionEnd() > position; });
            const QTextCursor lien = textCursor();
            if (!lien.hasSelection() || lien.selectionStart() > position)
                setTextCursor(ici);
        }
    }
    QTextBrowser::keyPressEvent(evenement);
}

void FenetreAide::suivreLien(const QUrl &lien)
{
    // Only the anchors inside the page lead anywhere.
    if (!lien.isRelative() || !lien.path().isEmpty() || !lien.hasFragment())
        return;
    const QString nom = lien.fragment();
    const int cible = positionAncre(nom);
    if (cible < 0)
        return;
    const QTextCursor depart = textCursor();
    m_retours.append({depart.selectionStart(), depart.selectionEnd()});
    // Scrolled to alone, the section shows while the caret stays on the link: the next arrow
    // would read on from the link and bring the view back to it. A screen reader is told of the
    // caret's move, but Orca speaks nothing of a move that no arrow made: the heading is said.
    QTextCursor curseur(document());
    curseur.setPosition(cible);
    setTextCursor(curseur);
    scrollToAnchor(nom);
    annonces::annoncer(this, curseur.block().text().simplified());
}

void FenetreAide::backward()
{
    // decisions.md: alt+left in the help goes back to the link followed
    if (m_retours.isEmpty())
        return;
    const auto [debut, fin] = m_retours.takeLast();
    if (!allerAuLien(debut, fin)) {
        QTextCursor curseur(document());
        curseur.setPosition(debut);
        curseur.setPosition(fin, QTextCursor::KeepAnchor);
        setTextCursor(curseur);
    }
    if (textCursor().hasSelection())
        annonces::annoncer(this, tr("%1, lien").arg(textCursor().selectedText()));
}

int FenetreAide::positionAncre(const QString &nom) const
{
    for (QTextBlock bloc = document()->begin(); bloc.isValid(); bloc = bloc.next()) {
        if (bloc.charFormat().anchorNames().contains(nom))
            return bloc.position();
        for (auto morceau = bloc.begin(); !morceau.atEnd(); ++morceau)
            if (morceau.fragment().charFormat().anchorNames().contains(nom))
                return morceau.fragment().position();
    }
    return -1;
}

bool FenetreAide::allerAuLien(int debut, int fin)
{
    const QTextCursor ici = textCursor();
    if (ici.hasSelection() && ici.selectionStart() == debut && ici.selectionEnd() == fin)
        return true;
    const bool suivant = !ici.hasSelection() || ici.selectionEnd() <= debut;
    parcourirLiens(suivant, [debut, suivant](const QTextCursor &lien) {
        return suivant ? lien.selectionStart() >= debut : lien.selectionStart() <= debut;
    });
    const QTextCursor la = textCursor();
    return la.hasSelection() && la.selectionStart() == debut && la.selectionEnd() == fin;
}

bool FenetreAide::parcourirLiens(bool suivant,
                                 const std::function<bool(const QTextCursor &)> &atteint)
{
    // Qt's Tab makes a link the one Enter follows without a word to a screen reader; a selection
    // set from here would be read as text selected, and as unselected at the next key. Qt's Tab
    // starts from the link selected, or else from the text's start (its end for Shift+Tab).
    QScrollBar *verticale = verticalScrollBar();
    QScrollBar *horizontale = horizontalScrollBar();
    const int haut = verticale->value();
    const int gauche = horizontale->value();
    bool trouve = false;
    while (!trouve && QTextBrowser::focusNextPrevChild(suivant) && textCursor().hasSelection())
        trouve = atteint(textCursor());
    verticale->setValue(haut);
    horizontale->setValue(gauche);
    ensureCursorVisible();
    return trouve;
}
