// The About window: the title, a second line and the author line slide into a panel.
#pragma once

#include "about/glissement.h"

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class AboutBox : public QWidget
{
    Q_OBJECT
public:
    // Shows the About window that `ouverte` holds, raised again without restarting anything;
    // if it is not open, a new one (starting its slide), which `ouverte` then holds.
    static AboutBox *ouvrir(QPointer<AboutBox> &ouverte);

    // Frames of the slide: one step of a label per frame, some sixty a second.
    // decisions.md: the about window's slide steps sixty times a second
    static constexpr int periodeImage = 16;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    AboutBox();
    // The controls, on `fond`: the window itself, or what its scroll area holds.
    void creerControles(QWidget *fond);
    void Form_Load();
    void BTN_OK_GotFocus();
    void BTN_OK_Click();
    void BTN_OK_KeyPress();
    void imageSuivante();
    void placerLabels();

    Glissement m_glissement;
    // Ticks while the labels slide, so that nothing waits inside a handler and a
    // close stops the slide at once.
    QTimer *m_minuterie = nullptr;

    // The controls, named as on the window's design.
    QFrame *Picture1 = nullptr;
    // The inside of Picture1's border: the labels are placed in it and clipped by it.
    QWidget *m_dedansPicture1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Picture2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QPushButton *BTN_OK = nullptr;
};
