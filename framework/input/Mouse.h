#pragma once

#include "framework/input/CallbackList.h"
#include "framework/input/MouseCursor.h"
#include "framework/input/MouseState.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Input {

// The game's mouse: the platform's per-frame snapshot in back-buffer
// coordinates, with buttons hidden while the system owns input.
class Mouse {
public:
    Mouse() = delete;

    static MouseState GetState();
    // Back-buffer coordinates; nothing happens in relative mode.
    static void SetPosition(std::int32_t x, std::int32_t y);
    static void SetCursor(MouseCursor& cursor);

    static std::uint64_t getWindowHandleProperty();
    // Finds the window id by adopting the handle; a handle the platform cannot
    // adopt leaves the id 0.
    static void setWindowHandleProperty(std::uint64_t handle);
    static void INTERNAL_setWindow(std::uint64_t handle, std::uint32_t windowId);

    static bool getIsRelativeMouseModeEXTProperty();
    static void setIsRelativeMouseModeEXTProperty(bool enabled);
    static bool SetCaptureEXT(bool capture);
    // Both outputs are 0 when the desktop position is unknown.
    static void GetGlobalPositionEXT(std::int32_t& x, std::int32_t& y);
    static bool WarpGlobalEXT(std::int32_t x, std::int32_t y);

    static void INTERNAL_onClicked(std::int32_t button);
    static void ResetForTests();

    // The pressed button's platform number minus one: 0 left, 1 middle, 2 right, ...
    static VRA::Input::CallbackList<std::int32_t> ClickedEXT;

private:
    static std::uint64_t windowHandle_;
    static std::uint32_t windowId_;
};

}  // namespace Microsoft::Xna::Framework::Input

namespace VRA::Internal::Input {

// The mouse as the system's own interface sees it: no ownership filter, and in
// relative mode the snapshot position without consuming the relative motion.
Microsoft::Xna::Framework::Input::MouseState systemMouseState();

}  // namespace VRA::Internal::Input
