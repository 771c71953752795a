// The main window's client area: a plain colour under an unscaled paving-stone texture.
#pragma once

#include <QPixmap>
#include <QWidget>

class Fond : public QWidget
{
    Q_OBJECT
public:
    explicit Fond(QWidget *parent);
    // Reads the texture once; false when it cannot be read, and the plain colour shows; then
    // sets `tropDeFichiers` as images::charger does.
    bool chargerTexture(const QString &fichier, bool *tropDeFichiers = nullptr);

signals:
    // At the end of each painting of the background.
    void peint();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void peindre(QPaintEvent *e);

    QPixmap m_texture;
};
