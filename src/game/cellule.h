// A picture cell of the board: shows its picture stretched inside a single border.
#pragma once

#include "game/regles/clavier.h"

#include <QPixmap>
#include <QWidget>

class Cellule : public QWidget
{
    Q_OBJECT
public:
    // What a cell shows in place of a picture file that cannot be read.
    enum class Remplacant { Aucun, Dos, DosAppuye, Face };

    Cellule(int index, QWidget *parent);

    int index() const { return m_index; }
    // Loads `fichier` afresh; returns false and draws a stand-in when it cannot be read, and
    // then sets `tropDeFichiers` as images::charger does.
    bool chargerImage(const QString &fichier, Remplacant remplacant, int numero = 0,
                      bool *tropDeFichiers = nullptr);
    // The name of the file last put into the cell, as a player would name what it shows.
    QString fichier() const { return m_fichier; }
    bool montreRemplacant() const { return m_image.isNull(); }
    // 2 when the picture was drawn for a scaled screen.
    qreal finesseImage() const { return m_image.devicePixelRatio(); }
    // A screen reader's "press" turns the card as a click does.
    void activer();

    // The name a screen reader gives the card, and tells it of when it changes; but not of the
    // focused card's new name where Qt's bridge sends the object in the name's place (before
    // Qt 6.8): Orca then speaks nothing and logs two errors, and the change is announced apart.
    // `signaler` false for a name given as the card takes or leaves the focus: a reader reads
    // it with the focus, and told of it as well, after the focus that it handles first, says it
    // twice.
    void nommer(const QString &nom, bool signaler = true);
    QString nom() const { return m_nom; }

signals:
    // A press and a release of the mouse, or of Space or Enter while the card has the focus.
    void appuyee(int index);
    void relachee(int index);
    // An arrow key while the card has the focus.
    void fleche(int index, clavier::Direction direction);
    // Tab or Shift+Tab on the card, or the card can no longer keep the focus.
    void sortie(bool versLAvant);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void keyReleaseEvent(QKeyEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    bool focusNextPrevChild(bool suivant) override;

private:
    void relacherTouche();

    int m_index;
    // The key that pressed the card and whose release turns it; 0 when none is held.
    int m_toucheTenue = 0;
    QString m_fichier;
    QString m_nom;
    QPixmap m_image;
    Remplacant m_remplacant = Remplacant::Aucun;
    int m_numero = 0;
};
