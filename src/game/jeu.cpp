#include "game/jeu.h"
