#pragma once

#include "framework/input/Buttons.h"
#include "framework/input/GamePadCapabilities.h"
#include "framework/input/GamePadDeadZone.h"
#include "framework/input/GamePadState.h"
#include "framework/platform/PlayerIndex.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework {
class Color;
struct Vector3;
}  // namespace Microsoft::Xna::Framework

namespace VRA::Internal::Input {

// The pad as the system's own interface sees it: no keyboard merge, no
// ownership filter, and a disconnected state for a player outside One to Four.
Microsoft::Xna::Framework::Input::GamePadState systemGamePadState(Microsoft::Xna::Framework::PlayerIndex playerIndex);

}  // namespace VRA::Internal::Input

namespace Microsoft::Xna::Framework::Input {

// The four controllers, read from the platform's per-frame pad snapshots. The
// keyboard's emulated pad merges into player one, and the game sees no buttons
// while the system owns input. Holds no state of its own.
//
// The XNA members throw InvalidOperationException for a player outside One to
// Four; the EXT members never throw and answer neutrally instead.
class GamePad {
public:
    GamePad() = delete;

    static GamePadState GetState(PlayerIndex playerIndex);
    static GamePadState GetState(PlayerIndex playerIndex, GamePadDeadZone deadZone);
    static GamePadCapabilities GetCapabilities(PlayerIndex playerIndex);
    static bool SetVibration(PlayerIndex playerIndex, float leftMotor, float rightMotor);

    static bool SetTriggerVibrationEXT(PlayerIndex playerIndex, float leftMotor, float rightMotor);
    static void SetLightBarEXT(PlayerIndex playerIndex, const Color& color);
    // `out` is zero whenever the answer is false.
    static bool GetGyroEXT(PlayerIndex playerIndex, Vector3& out);
    static bool GetAccelerometerEXT(PlayerIndex playerIndex, Vector3& out);
    // The pad's own player number (its lights), -1 when it has none.
    static std::int32_t GetPlayerIndexEXT(PlayerIndex playerIndex);
    static bool SetPlayerIndexEXT(PlayerIndex playerIndex, std::int32_t lightIndex);
    // 0 error, 1 unknown, 2 on battery, 3 no battery, 4 charging, 5 charged;
    // `percent` is -1 when unknown.
    static std::int32_t GetPowerInfoEXT(PlayerIndex playerIndex, std::int32_t& percent);
    // 1 to 8: A, B, X, Y, Cross, Circle, Square, Triangle; 0 when unknown or
    // when `button` is not exactly one real button.
    static std::int32_t GetButtonLabelEXT(PlayerIndex playerIndex, Buttons button);
    static std::string GetNameEXT(PlayerIndex playerIndex);
    static std::string GetPathEXT(PlayerIndex playerIndex);
    static std::string GetSerialEXT(PlayerIndex playerIndex);
    static std::uint16_t GetFirmwareVersionEXT(PlayerIndex playerIndex);
    static std::uint64_t GetSteamHandleEXT(PlayerIndex playerIndex);
    // 1 wired, 2 wireless, 0 unknown.
    static std::int32_t GetConnectionStateEXT(PlayerIndex playerIndex);
    // Eight hex digits of vendor and product, little-endian; "xinput" for
    // pads that report none; empty without a connected pad.
    static std::string GetGUIDEXT(PlayerIndex playerIndex);
    static std::int32_t GetTouchpadCountEXT(PlayerIndex playerIndex);
    static std::int32_t GetTouchpadFingerCountEXT(PlayerIndex playerIndex, std::int32_t touchpad);
    // The outputs are all zero whenever the answer is false.
    static bool GetTouchpadFingerEXT(PlayerIndex playerIndex, std::int32_t touchpad, std::int32_t finger,
        bool& down, float& x, float& y, float& pressure);

    static void setKeyboardEmulationEnabledEXT(bool enabled);
    static bool getKeyboardEmulationEnabledEXT();

private:
    friend GamePadState(::VRA::Internal::Input::systemGamePadState)(::Microsoft::Xna::Framework::PlayerIndex);

    static GamePadState ReadState(PlayerIndex playerIndex, GamePadDeadZone deadZone, bool forGame);
};

}  // namespace Microsoft::Xna::Framework::Input
