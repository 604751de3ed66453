#pragma once

#include "framework/input/CallbackList.h"
#include "framework/input/InputDeviceInfoEXT.h"

#include <cstdint>
#include <vector>

namespace VRA::Input {

// The mice, keyboards and touch devices the platform knows.
class InputDevices {
public:
    InputDevices() = delete;

    static std::vector<InputDeviceInfoEXT> GetMiceEXT();
    static std::vector<InputDeviceInfoEXT> GetKeyboardsEXT();
    static std::vector<InputDeviceInfoEXT> GetTouchDevicesEXT();

    static void ResetForTests();

    // Raised by the input bridge with the low 32 bits of the device id.
    static CallbackList<std::uint32_t> KeyboardConnectedEXT;
    static CallbackList<std::uint32_t> KeyboardDisconnectedEXT;
    static CallbackList<std::uint32_t> MouseConnectedEXT;
    static CallbackList<std::uint32_t> MouseDisconnectedEXT;
};

}  // namespace VRA::Input
