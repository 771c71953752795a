// The black window a film is shown in; Esc or a click asks to stop it.
#pragma once

#include <QWidget>

class FenetreVideo : public QWidget
{
    Q_OBJECT

public:
    explicit FenetreVideo(QWidget *parent = nullptr);

signals:
    // The viewer wants the film stopped: Esc, a click, or the window's close button.
    void fermee();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
