#include "framework/platform/IPlatformGamepad.h"

namespace VRA::Platform {

bool SameInputs(const GamepadSnapshot& a, const GamepadSnapshot& b)
{
    return a.buttons == b.buttons && a.leftStickX == b.leftStickX && a.leftStickY == b.leftStickY
        && a.rightStickX == b.rightStickX && a.rightStickY == b.rightStickY && a.leftTrigger == b.leftTrigger
        && a.rightTrigger == b.rightTrigger;
}

}  // namespace VRA::Platform
