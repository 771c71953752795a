// A shared object that loads but is not the program's GStreamer module: it offers neither entry
// point, as a module of another program or of another version would.
extern "C" __attribute__((visibility("default"))) int paironde_autre_chose()
{
    return 1;
}
