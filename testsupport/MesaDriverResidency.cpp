#include <dlfcn.h>

#include <initializer_list>

namespace {

// Mesa's software driver keeps a few allocations for the life of the process
// and is unloaded when SDL lets go of GL. Keeping its libraries mapped lets the
// leak checker name them, so the suppressions below can match.
struct MesaDriverResidency {
    MesaDriverResidency()
    {
        for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                 "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
    }
} residency;

}  // namespace

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libLLVM\n"
           // SDL's x11 driver opens the session bus, which keeps its buffers.
           "leak:libdbus-1.so\n";
}
