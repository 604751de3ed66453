#pragma once

#include "framework/platform/PlatformEvent.h"

namespace VRA::Internal::Input {

// Turns each platform event of the frame into input state: keys and key-down
// events, typed text and editing characters, mouse, wheel, touches (also from
// the left mouse button) and device connections.
class PlatformInputBridge {
public:
    PlatformInputBridge() = delete;

    static void ProcessEvent(const VRA::Platform::PlatformEvent& event);
};

}  // namespace VRA::Internal::Input
