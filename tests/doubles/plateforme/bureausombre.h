// A dark desktop for the time of a test: the system's colours are not those the design gives,
// and the application's palette is given back at the end.
#pragma once

#include <QApplication>
#include <QPalette>

class BureauSombre
{
public:
    BureauSombre() : m_avant(QApplication::palette())
    {
        QPalette sombre = m_avant;
        sombre.setColor(QPalette::Window, QColor(40, 40, 40));
        sombre.setColor(QPalette::Button, QColor(60, 60, 60));
        sombre.setColor(QPalette::WindowText, Qt::white);
        sombre.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(sombre);
    }
    ~BureauSombre() { QApplication::setPalette(m_avant); }
    BureauSombre(const BureauSombre &) = delete;
    BureauSombre &operator=(const BureauSombre &) = delete;

private:
    const QPalette m_avant;
};
