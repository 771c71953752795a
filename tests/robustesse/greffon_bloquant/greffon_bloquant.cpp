// A GStreamer plug-in in name only: loading it never returns, as a plug-in stuck on a lock or a
// network share would.
#include <unistd.h>

__attribute__((constructor)) static void bloquer()
{
    for (;;)
        pause();
}
