// The help window: the program's own HTML help, with no network and no outside links.
#pragma once

#include "socle/lecteurfichiers.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QTextBrowser>

#include <functional>
#include <utility>

class FenetreAide : public QTextBrowser
{
    Q_OBJECT
public:
    // Biggest help file read; anything longer is not ours.
    static constexpr qint64 TailleMax = 2 * 1024 * 1024;

    // Pictures the help may show: files of its own folder, read and decoded within these.
    static constexpr qint64 ImageTailleMax = 4 * 1024 * 1024;
    static constexpr int ImageCoteMax = 2048;
    // Bytes read and decoded for all the pictures of one help text.
    static constexpr qint64 ImagesBudget = 64 * 1024 * 1024;

    explicit FenetreAide(QWidget *parent = nullptr);
    // Every file the window reads, the help text and its pictures, goes through `lecteur`.
    explicit FenetreAide(LecteurFichiers &lecteur, QWidget *parent = nullptr);

    // Reads `fichier`; false when it is missing, empty, not UTF-8 text, not a file, too big or
    // too heavy to lay out (the weigher of pesee.h decides). Its pictures are looked for in its own
    // folder.
    bool charger(const QString &fichier);

    // Alt+Left, Qt's own key for it: the caret goes back to the link followed last, selected so
    // that Enter follows it again, and a screen reader is told; each press goes one link further
    // back.
    void backward() override;

protected:
    // Answers every resource the document asks for, of any kind, with a picture that is not
    // null: the help's own picture, or an empty one. For anything else Qt's text document would
    // open the path itself.
    QVariant loadResource(int type, const QUrl &nom) override;
    // Tab and Shift+Tab go from link to link, from the caret on; the link reached is said to a
    // screen reader.
    bool focusNextPrevChild(bool suivant) override;
    // Enter follows the link the caret is on, reached by Tab or not.
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    QImage image(const QUrl &nom);
    // A link within the page takes the caret, the view and a screen reader to the anchor it
    // names.
    void suivreLien(const QUrl &lien);
    // Where the anchor `nom` stands in the text; -1 when no anchor bears it.
    int positionAncre(const QString &nom) const;
    // Selects the link from `debut` to `fin` as Tab does; false when no link is there.
    bool allerAuLien(int debut, int fin);
    // Goes from link to link as Tab does, onwards or back, until `atteint` holds for the link
    // reached; false when the links run out first. The view moves only to show that link.
    bool parcourirLiens(bool suivant, const std::function<bool(const QTextCursor &)> &atteint);

    LecteurFichiersSysteme m_systeme;
    LecteurFichiers &m_lecteur;
    // The help file's folder, resolved, with a separator at the end.
    QString m_dossier;
    const QImage m_vide;
    // Pictures already read, by resolved path, so that two names for one file cost one read.
    QHash<QString, QImage> m_images;
    qint64 m_budget = ImagesBudget;
    // Each link followed, from its start to its end, the last one followed at the back.
    QList<std::pair<int, int>> m_retours;
};
