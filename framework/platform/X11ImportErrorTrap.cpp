#include "framework/platform/X11ImportErrorTrap.h"

#include <X11/Xlib.h>

namespace VRA::Platform::Sdl3::Detail {

namespace {

// Xlib's error handler takes no user data, so the trap's state is file-wide.
struct ActiveImportTrap {
    std::atomic<X11PendingImport*> pending{nullptr};
    std::atomic<unsigned long> window{0};
    std::atomic<XErrorHandler> previous{nullptr};
};

ActiveImportTrap& activeImportTrap()
{
    static ActiveImportTrap* const trap = new ActiveImportTrap();
    return *trap;
}

bool saysWindowIsMissing(const XErrorEvent& error, unsigned long window)
{
    return window != 0 && error.resourceid == window
        && (error.error_code == BadWindow || error.error_code == BadDrawable);
}

int recordImportError(Display* display, XErrorEvent* error)
{
    ActiveImportTrap& trap = activeImportTrap();
    X11PendingImport* pending = trap.pending.load();
    const unsigned long window = trap.window.load();
    if (pending == nullptr || !saysWindowIsMissing(*error, window)) {
        const XErrorHandler previous = trap.previous.load();
        return previous != nullptr ? previous(display, error) : 0;
    }
    // Reported only while the import is under way; later errors about the
    // same id (from releasing the failed import) are only swallowed.
    if (pending->window.load() == window) {
        const std::uint32_t slot = pending->errorCount.fetch_add(1);
        if (slot < pending->errorDisplays.size()) {
            pending->errorDisplays[slot].store(display);
        }
        pending->missing.store(true);
    }
    return 0;
}

}  // namespace

X11ImportErrorTrap::X11ImportErrorTrap(X11PendingImport& pending, std::uint32_t window)
{
    ActiveImportTrap& trap = activeImportTrap();
    trap.pending.store(&pending);
    trap.window.store(window);
    trap.previous.store(XSetErrorHandler(recordImportError));
}

X11ImportErrorTrap::~X11ImportErrorTrap()
{
    if (display_ != nullptr) {
        XSync(static_cast<Display*>(display_), False);
    }
    ActiveImportTrap& trap = activeImportTrap();
    XSetErrorHandler(trap.previous.load());
    trap.previous.store(nullptr);
    trap.window.store(0);
    trap.pending.store(nullptr);
}

void X11ImportErrorTrap::Sync(void* display)
{
    if (display == nullptr) {
        return;
    }
    display_ = display;
    XSync(static_cast<Display*>(display), False);
}

}  // namespace VRA::Platform::Sdl3::Detail
