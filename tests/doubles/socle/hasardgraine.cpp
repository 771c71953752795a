// The seeded random source.
#include "doubles/socle/hasardgraine.h"

void HasardGraine::reensemencer()
{
    graine(m_prochaine++);
    ++m_reensemencements;
}
