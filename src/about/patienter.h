// Event yielding: lets the pending window events run before the caller goes on.
#pragma once

#include <QtGlobal>

// Runs the pending events n times in a row; n below 1 does nothing.
void Patienter(qint16 n);
