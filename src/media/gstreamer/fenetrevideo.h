// The black window a film is shown in; Esc or a click asks to stop it.
#pragma once

#include <QImage>
#include <QMutex>
#include <QWidget>
#include <atomic>

class FenetreVideo : public QWidget
{
    Q_OBJECT
    // For whoever holds the window as a plain widget, from outside the module it lives in.
    Q_PROPERTY(QImage image READ image)

public:
    explicit FenetreVideo(QWidget *parent = nullptr);

    // From any thread: the picture to show next, drawn scaled to fit and centred on black.
    // Pictures that come faster than the window repaints replace each other.
    void deposer(QImage image);
    // The last picture given, shown or about to be.
    QImage image() const;
    // Back to black, for a film that is over.
    void effacer();
    // The film's own size, from its last picture, for a window that is not full screen.
    QSize sizeHint() const override;

signals:
    // The viewer wants the film stopped: Esc, a click, or the window's close button.
    void fermee();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    mutable QMutex m_verrou;
    QImage m_image;
    QSize m_tailleFilm;
    // One repaint waits in the event queue at most, however fast the pictures come.
    std::atomic_bool m_repeintDemande = false;
};
