// The media commands with nothing but what their library brings: this program is built from their
// headers and every object of their library, with Qt Widgets, Qt GUI and GStreamer nowhere in
// reach.
#include "media/commandes/commandemci.h"
#include "media/commandes/erreurmci.h"
#include "media/commandes/fabriqueperipheriques.h"
#include "media/commandes/mci.h"
#include "media/commandes/peripherique.h"

int main()
{
    return 0;
}
