#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>

namespace {

// The surfaceless display lives for the whole process, and with it Mesa's
// rasterizer threads. Ending it at exit, after every test object is gone but
// before the leak checker stops the world, leaves the checker one thread to
// walk instead of a dozen idle ones it would otherwise have to suspend.
void TerminateSurfacelessDisplay()
{
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(display);
    }
    eglReleaseThread();
}

struct SurfacelessDisplayTeardown {
    SurfacelessDisplayTeardown() { std::atexit(TerminateSurfacelessDisplay); }
} teardown;

}  // namespace
