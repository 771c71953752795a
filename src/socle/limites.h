// The process's limit on open files, against what it has open: past it, the libraries under the
// windows abort the program rather than fail.
#pragma once

namespace limites {

// Descriptors the process may still open; -1 when the limit is not set, 0 when none is left.
int descripteursLibres();

// At start, before any window: when too few files may be opened for the program to run at all,
// writes one French line on standard error and gives the status to end with, 1; else 0.
int verifierAuDemarrage();

} // namespace limites
