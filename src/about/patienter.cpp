// Event yielding.
#include "about/patienter.h"

#include <QCoreApplication>

// Dispatches pending Qt events inside the caller's own call, so handlers can re-enter it.
void Patienter(qint16 n)
{
    // A pass with nothing pending returns without waiting.
    for (qint16 i = 0; i < n; ++i)
        QCoreApplication::processEvents();
}
