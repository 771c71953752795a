// The film window.
#include "media/fenetrevideo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

FenetreVideo::FenetreVideo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FenetreVideo"));
    setWindowTitle(QStringLiteral("Paironde"));
    // The device hides the window itself; closing it must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Video sinks draw into a window of the system, not into Qt's backing store.
    setAttribute(Qt::WA_NativeWindow);
    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    setPalette(noir);
    setAutoFillBackground(true);
    // Sinks that cannot scale settle the picture's size on the window's size when the file is
    // opened, before the window is shown full screen.
    setGeometry(screen()->geometry());
}

void FenetreVideo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit fermee();
    else
        QWidget::keyPressEvent(event);
}

void FenetreVideo::mousePressEvent(QMouseEvent *)
{
    emit fermee();
}

void FenetreVideo::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit fermee();
}
