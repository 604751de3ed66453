#pragma once

#include "framework/input/CallbackList.h"
#include "framework/input/JoystickCapabilitiesEXT.h"
#include "framework/input/JoystickInfoEXT.h"
#include "framework/input/JoystickStateEXT.h"

#include <cstdint>
#include <vector>

namespace VRA::Input {

// Raw joysticks by the platform's id; ids that do not fit 32 bits are skipped.
class Joysticks {
public:
    Joysticks() = delete;

    static std::vector<JoystickInfoEXT> GetJoysticksEXT();
    static JoystickCapabilitiesEXT GetCapabilitiesEXT(std::uint32_t id);
    static JoystickStateEXT GetStateEXT(std::uint32_t id);

    static void ResetForTests();

    // Raised by the input bridge, at most once per id until it disconnects.
    static CallbackList<std::uint32_t> ConnectedEXT;
    static CallbackList<std::uint32_t> DisconnectedEXT;
};

}  // namespace VRA::Input
