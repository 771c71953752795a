// The film window.
#include "media/gstreamer/fenetrevideo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

// Shows the pictures it is handed and turns Esc, a click or a close request into one signal,
// fermee, leaving whoever listens to hide the window. deposer stores a picture under the lock and
// posts a repaint to the window's own thread, where paintEvent takes a copy and draws it. effacer
// goes the same way with a null picture.
FenetreVideo::FenetreVideo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FenetreVideo"));
    setWindowTitle(QStringLiteral("Paironde"));
    // The device hides the window itself; closing it must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Every pixel is painted: the picture, and black around it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FenetreVideo::deposer(QImage image)
{
    {
        const QMutexLocker verrou(&m_verrou);
        // A null picture blackens the window but leaves the film's size, so sizeHint still answers
        // for the next play.
        if (!image.isNull())
            m_tailleFilm = image.size();
        m_image = std::move(image);
    }
    if (!m_repeintDemande.exchange(true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Lowered before update, so that a picture arriving from here on posts a repaint
                // of its own.
                m_repeintDemande = false;
                update();
            },
            Qt::QueuedConnection);
}

QImage FenetreVideo::image() const
{
    const QMutexLocker verrou(&m_verrou);
    return m_image;
}

void FenetreVideo::effacer()
{
    deposer(QImage());
}

QSize FenetreVideo::sizeHint() const
{
    const QMutexLocker verrou(&m_verrou);
    return m_tailleFilm.isValid() ? m_tailleFilm : QWidget::sizeHint();
}

void FenetreVideo::paintEvent(QPaintEvent *)
{
    const QImage courante = image();
    QRect cible;
    if (!courante.isNull()) {
        // A 640x480 picture in a 1920x1080 window becomes 1440x1080, placed at x 240, y 0.
        const QSize taille = courante.size().scaled(size(), Qt::KeepAspectRatio);
        cible = QRect(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2),
                      taille);
    }
    QPainter peintre(this);
    // Black goes only where the picture will not; without a picture cible is empty and the whole
    // window is filled.
    peintre.setClipRegion(QRegion(rect()).subtracted(cible));
    peintre.fillRect(rect(), Qt::black);
    peintre.setClipping(false);
    // Films are smaller than the screen; smooth scaling costs a millisecond or two a picture.
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!courante.isNull())
        peintre.drawImage(cible, courante);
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
