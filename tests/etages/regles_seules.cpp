// The rules with nothing but what their library brings: this program is built from their
// headers and every object of their library, with Qt Widgets and Qt GUI nowhere in reach.
#include "game/regles/chronometre.h"
#include "game/regles/clavier.h"
#include "game/regles/geometrie.h"
#include "game/regles/partie.h"
#include "game/regles/triche.h"

int main()
{
    return 0;
}
