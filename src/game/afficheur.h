// A label rewritten every tick, drawn without the style's text layout at each repaint.
#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QRawFont>

// Looks as a plain, left and top aligned QLabel with its frame. The frame is drawn once into a
// picture and each character looked up once in the font: a tick's repaint copies the frame and
// draws the glyphs where QLabel's text layout puts them, without the style or the layout.
class Afficheur : public QLabel
{
    Q_OBJECT
public:
    explicit Afficheur(QWidget *parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    struct Glyphe
    {
        quint32 indice;
        qreal avance;
    };
    // Null when the font has no glyph of its own for `c`.
    const Glyphe *glyphe(QChar c);
    const QPixmap &cadre();
    void oublier();

    QRawFont m_police;
    QHash<QChar, Glyphe> m_glyphes;
    QPixmap m_cadre;
};
