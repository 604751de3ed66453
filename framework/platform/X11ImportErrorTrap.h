#pragma once

#include "framework/platform/X11PendingImport.h"

#include <cstdint>

namespace VRA::Platform::Sdl3::Detail {

// While alive, Xlib errors that say the window being imported does not exist
// are recorded in `pending` instead of reaching Xlib's default handler, which
// ends the process. Other errors go on to the handler installed before, which
// is put back on destruction. One trap at a time (imports hold SDL's lock).
class X11ImportErrorTrap {
public:
    X11ImportErrorTrap(X11PendingImport& pending, std::uint32_t window);
    ~X11ImportErrorTrap();
    X11ImportErrorTrap(const X11ImportErrorTrap&) = delete;
    X11ImportErrorTrap& operator=(const X11ImportErrorTrap&) = delete;

    // Waits until the server has answered every request sent on `display`
    // (an Xlib Display*), so their errors arrive while the trap is set; done
    // again on destruction.
    void Sync(void* display);

private:
    void* display_ = nullptr;
};

}  // namespace VRA::Platform::Sdl3::Detail
