#include "framework/input/GamePad.h"

#include "framework/input/SystemInputOwnership.h"
#include "framework/math/Color.h"
#include "framework/math/Vector3.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformGamepad.h"
#include "framework/platform/KeyboardGamepad.h"
#include "runtime/InvalidOperationException.h"

#include <array>
#include <bit>
#include <cstdio>

namespace Microsoft::Xna::Framework::Input {

namespace {

using VRA::Platform::GamepadSnapshot;
using VRA::Platform::IPlatformGamepad;
using VRA::Platform::KeyboardGamepad;

bool isValid(PlayerIndex playerIndex)
{
    return static_cast<std::uint32_t>(playerIndex) <= 3;
}

std::int32_t slotOf(PlayerIndex playerIndex)
{
    return static_cast<std::int32_t>(playerIndex);
}

void throwIfInvalid(PlayerIndex playerIndex)
{
    if (!isValid(playerIndex)) {
        throw System::InvalidOperationException("The controller is invalid.");
    }
}

IPlatformGamepad* service()
{
    return VRA::Platform::GetCurrentPlatform()->GetGamepad();
}

// The service of a valid player, else null.
IPlatformGamepad* serviceFor(PlayerIndex playerIndex)
{
    return isValid(playerIndex) ? service() : nullptr;
}

using CapabilitySetter = void (GamePadCapabilities::*)(bool);

struct ButtonCapability {
    Buttons button;
    CapabilitySetter set;
};

constexpr std::array<ButtonCapability, 20> kButtonCapabilities{{
    {Buttons::A, &GamePadCapabilities::setHasAButtonProperty},
    {Buttons::B, &GamePadCapabilities::setHasBButtonProperty},
    {Buttons::X, &GamePadCapabilities::setHasXButtonProperty},
    {Buttons::Y, &GamePadCapabilities::setHasYButtonProperty},
    {Buttons::Back, &GamePadCapabilities::setHasBackButtonProperty},
    {Buttons::Start, &GamePadCapabilities::setHasStartButtonProperty},
    {Buttons::BigButton, &GamePadCapabilities::setHasBigButtonProperty},
    {Buttons::LeftShoulder, &GamePadCapabilities::setHasLeftShoulderButtonProperty},
    {Buttons::RightShoulder, &GamePadCapabilities::setHasRightShoulderButtonProperty},
    {Buttons::LeftStick, &GamePadCapabilities::setHasLeftStickButtonProperty},
    {Buttons::RightStick, &GamePadCapabilities::setHasRightStickButtonProperty},
    {Buttons::DPadUp, &GamePadCapabilities::setHasDPadUpButtonProperty},
    {Buttons::DPadDown, &GamePadCapabilities::setHasDPadDownButtonProperty},
    {Buttons::DPadLeft, &GamePadCapabilities::setHasDPadLeftButtonProperty},
    {Buttons::DPadRight, &GamePadCapabilities::setHasDPadRightButtonProperty},
    {Buttons::Misc1EXT, &GamePadCapabilities::setHasMisc1EXTProperty},
    {Buttons::Paddle1EXT, &GamePadCapabilities::setHasPaddle1EXTProperty},
    {Buttons::Paddle2EXT, &GamePadCapabilities::setHasPaddle2EXTProperty},
    {Buttons::Paddle3EXT, &GamePadCapabilities::setHasPaddle3EXTProperty},
    {Buttons::Paddle4EXT, &GamePadCapabilities::setHasPaddle4EXTProperty},
}};

// In the order of the axes bits of the platform's capabilities.
constexpr std::array<CapabilitySetter, 6> kAxisCapabilities{
    &GamePadCapabilities::setHasLeftXThumbStickProperty,
    &GamePadCapabilities::setHasLeftYThumbStickProperty,
    &GamePadCapabilities::setHasRightXThumbStickProperty,
    &GamePadCapabilities::setHasRightYThumbStickProperty,
    &GamePadCapabilities::setHasLeftTriggerProperty,
    &GamePadCapabilities::setHasRightTriggerProperty,
};

// The platform's joystick types 1 to 8.
constexpr std::array<GamePadType, 8> kGamePadTypes{
    GamePadType::GamePad,
    GamePadType::Wheel,
    GamePadType::ArcadeStick,
    GamePadType::FlightStick,
    GamePadType::DancePad,
    GamePadType::Guitar,
    GamePadType::DrumKit,
    GamePadType::BigButtonPad,
};

GamePadType gamePadTypeOf(std::int32_t joystickType)
{
    if (joystickType < 1 || joystickType > static_cast<std::int32_t>(kGamePadTypes.size())) {
        return GamePadType::Unknown;
    }
    return kGamePadTypes[static_cast<std::size_t>(joystickType - 1)];
}

bool hasBit(std::uint32_t bits, std::uint32_t bit)
{
    return (bits & bit) != 0;
}

bool readSensor(PlayerIndex playerIndex, VRA::Platform::GamepadSensor sensor, Vector3& out)
{
    out = Vector3::Zero;
    IPlatformGamepad* pads = serviceFor(playerIndex);
    VRA::Platform::GamepadSensorReading reading;
    if (pads == nullptr || !pads->TryGetSensor(slotOf(playerIndex), sensor, reading)) {
        return false;
    }
    out = Vector3(reading.x, reading.y, reading.z);
    return true;
}

const VRA::Platform::GamepadInfo* infoOf(PlayerIndex playerIndex)
{
    IPlatformGamepad* pads = serviceFor(playerIndex);
    return pads != nullptr ? &pads->GetInfo(slotOf(playerIndex)) : nullptr;
}

constexpr std::uint16_t kSteamVirtualVendor = 0x28DE;

}  // namespace

GamePadState GamePad::ReadState(PlayerIndex playerIndex, GamePadDeadZone deadZone, bool forGame)
{
    if (!isValid(playerIndex)) {
        return GamePadState();
    }
    const std::int32_t slot = slotOf(playerIndex);
    GamepadSnapshot snapshot;
    if (IPlatformGamepad* pads = service()) {
        snapshot = pads->GetSnapshot(slot);
    }
    if (forGame && slot == 0 && KeyboardGamepad::IsEnabled()) {
        snapshot = KeyboardGamepad::MergeSnapshot(snapshot);
    }
    if (!snapshot.connected) {
        return GamePadState();
    }
    if (forGame) {
        snapshot.buttons = VRA::Internal::Input::filterGameButtons(slot, snapshot.buttons);
        if (VRA::Internal::Input::systemOwnsInput()) {
            // A connected pad at rest: only the packet number survives.
            snapshot = GamepadSnapshot{true, snapshot.buttons, 0, 0, 0, 0, 0, 0, snapshot.packetNumber};
        }
    }
    const Vector2 left(snapshot.leftStickX, snapshot.leftStickY);
    const Vector2 right(snapshot.rightStickX, snapshot.rightStickY);
    const auto buttons = static_cast<Buttons>(snapshot.buttons);
    GamePadState state(GamePadThumbSticks(left, right), GamePadTriggers(snapshot.leftTrigger, snapshot.rightTrigger),
        GamePadButtons(buttons), GamePadDPad::FromButtonArray({buttons}));
    state.thumbSticks_ = GamePadThumbSticks(left, right, deadZone);
    state.triggers_ = GamePadTriggers(snapshot.leftTrigger, snapshot.rightTrigger, deadZone);
    state.setPacketNumberProperty(static_cast<std::int32_t>(snapshot.packetNumber));
    return state;
}

GamePadState GamePad::GetState(PlayerIndex playerIndex)
{
    return GetState(playerIndex, GamePadDeadZone::IndependentAxes);
}

GamePadState GamePad::GetState(PlayerIndex playerIndex, GamePadDeadZone deadZone)
{
    throwIfInvalid(playerIndex);
    return ReadState(playerIndex, deadZone, true);
}

GamePadCapabilities GamePad::GetCapabilities(PlayerIndex playerIndex)
{
    throwIfInvalid(playerIndex);
    VRA::Platform::GamepadCapabilities record;
    if (IPlatformGamepad* pads = service()) {
        record = pads->GetCapabilities(slotOf(playerIndex));
    }
    if (playerIndex == PlayerIndex::One && KeyboardGamepad::IsEnabled()) {
        record = KeyboardGamepad::MergeCapabilities(record);
    }
    GamePadCapabilities capabilities;
    if (!record.connected) {
        return capabilities;
    }
    capabilities.setIsConnectedProperty(true);
    capabilities.setGamePadTypeProperty(gamePadTypeOf(record.joystickType));
    for (const auto& [button, set] : kButtonCapabilities) {
        (capabilities.*set)(hasBit(record.buttons, static_cast<std::uint32_t>(button)));
    }
    for (std::size_t axis = 0; axis < kAxisCapabilities.size(); ++axis) {
        (capabilities.*kAxisCapabilities[axis])(hasBit(record.axes, 1u << axis));
    }
    capabilities.setHasLeftVibrationMotorProperty(record.hasRumble);
    capabilities.setHasRightVibrationMotorProperty(record.hasRumble);
    capabilities.setHasTriggerVibrationMotorsEXTProperty(record.hasTriggerRumble);
    capabilities.setHasLightBarEXTProperty(record.hasLightBar);
    capabilities.setHasTouchPadEXTProperty(record.hasTouchpad);
    capabilities.setHasGyroEXTProperty(record.hasGyroscope);
    capabilities.setHasAccelerometerEXTProperty(record.hasAccelerometer);
    return capabilities;
}

bool GamePad::SetVibration(PlayerIndex playerIndex, float leftMotor, float rightMotor)
{
    throwIfInvalid(playerIndex);
    IPlatformGamepad* pads = service();
    return pads != nullptr && pads->SetRumble(slotOf(playerIndex), leftMotor, rightMotor, 0);
}

bool GamePad::SetTriggerVibrationEXT(PlayerIndex playerIndex, float leftMotor, float rightMotor)
{
    IPlatformGamepad* pads = serviceFor(playerIndex);
    return pads != nullptr && pads->SetTriggerRumble(slotOf(playerIndex), leftMotor, rightMotor, 0);
}

void GamePad::SetLightBarEXT(PlayerIndex playerIndex, const Color& color)
{
    if (IPlatformGamepad* pads = serviceFor(playerIndex)) {
        pads->SetLightBar(slotOf(playerIndex), color.getRProperty(), color.getGProperty(), color.getBProperty());
    }
}

bool GamePad::GetGyroEXT(PlayerIndex playerIndex, Vector3& out)
{
    return readSensor(playerIndex, VRA::Platform::GamepadSensor::Gyroscope, out);
}

bool GamePad::GetAccelerometerEXT(PlayerIndex playerIndex, Vector3& out)
{
    return readSensor(playerIndex, VRA::Platform::GamepadSensor::Accelerometer, out);
}

std::int32_t GamePad::GetPlayerIndexEXT(PlayerIndex playerIndex)
{
    IPlatformGamepad* pads = serviceFor(playerIndex);
    return pads != nullptr ? pads->GetPlayerIndex(slotOf(playerIndex)) : -1;
}

bool GamePad::SetPlayerIndexEXT(PlayerIndex playerIndex, std::int32_t lightIndex)
{
    IPlatformGamepad* pads = serviceFor(playerIndex);
    return pads != nullptr && pads->SetPlayerIndex(slotOf(playerIndex), lightIndex);
}

std::int32_t GamePad::GetPowerInfoEXT(PlayerIndex playerIndex, std::int32_t& percent)
{
    using VRA::Platform::PowerState;
    percent = -1;
    IPlatformGamepad* pads = serviceFor(playerIndex);
    if (pads == nullptr) {
        return 0;
    }
    const VRA::Platform::GamepadPowerInfo power = pads->GetPowerInfo(slotOf(playerIndex));
    percent = power.percent;
    switch (power.state) {
    case PowerState::Unknown:
        return 1;
    case PowerState::OnBattery:
        return 2;
    case PowerState::NoBattery:
        return 3;
    case PowerState::Charging:
        return 4;
    case PowerState::Charged:
        return 5;
    default:
        return 0;
    }
}

std::int32_t GamePad::GetButtonLabelEXT(PlayerIndex playerIndex, Buttons button)
{
    const auto bits = static_cast<std::uint32_t>(button);
    if (!std::has_single_bit(bits) || bits > static_cast<std::uint32_t>(Buttons::TouchPadEXT)) {
        return 0;
    }
    IPlatformGamepad* pads = serviceFor(playerIndex);
    if (pads == nullptr) {
        return 0;
    }
    const auto label = static_cast<std::int32_t>(
        pads->GetButtonLabel(slotOf(playerIndex), static_cast<VRA::Platform::GamepadButton>(bits)));
    return label >= 1 && label <= 8 ? label : 0;
}

std::string GamePad::GetNameEXT(PlayerIndex playerIndex)
{
    const auto* info = infoOf(playerIndex);
    return info != nullptr ? info->name : std::string();
}

std::string GamePad::GetPathEXT(PlayerIndex playerIndex)
{
    const auto* info = infoOf(playerIndex);
    return info != nullptr ? info->path : std::string();
}

std::string GamePad::GetSerialEXT(PlayerIndex playerIndex)
{
    const auto* info = infoOf(playerIndex);
    return info != nullptr ? info->serial : std::string();
}

std::uint16_t GamePad::GetFirmwareVersionEXT(PlayerIndex playerIndex)
{
    const auto* info = infoOf(playerIndex);
    return info != nullptr ? info->firmwareVersion : 0;
}

std::uint64_t GamePad::GetSteamHandleEXT(PlayerIndex playerIndex)
{
    const auto* info = infoOf(playerIndex);
    return info != nullptr ? info->steamHandle : 0;
}

std::int32_t GamePad::GetConnectionStateEXT(PlayerIndex playerIndex)
{
    using VRA::Platform::GamepadConnectionState;
    const auto* info = infoOf(playerIndex);
    if (info == nullptr) {
        return 0;
    }
    const GamepadConnectionState state = info->connectionState;
    return state == GamepadConnectionState::Wired || state == GamepadConnectionState::Wireless
        ? static_cast<std::int32_t>(state)
        : 0;
}

std::string GamePad::GetGUIDEXT(PlayerIndex playerIndex)
{
    IPlatformGamepad* pads = serviceFor(playerIndex);
    if (pads == nullptr || !pads->GetSnapshot(slotOf(playerIndex)).connected) {
        return {};
    }
    const VRA::Platform::GamepadInfo& info = pads->GetInfo(slotOf(playerIndex));
    if (info.vendorId == 0 && info.productId == 0) {
        return "xinput";
    }
    if (info.vendorId == kSteamVirtualVendor) {
        switch (info.type) {
        case 2:
        case 3:
            return "xinput";
        case 5:
            return "4c05c405";
        case 6:
            return "4c05e60c";
        default:
            break;
        }
    }
    char text[9];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", info.vendorId & 0xFF, info.vendorId >> 8,
        info.productId & 0xFF, info.productId >> 8);
    return text;
}

std::int32_t GamePad::GetTouchpadCountEXT(PlayerIndex playerIndex)
{
    IPlatformGamepad* pads = serviceFor(playerIndex);
    return pads != nullptr ? pads->GetTouchpadCount(slotOf(playerIndex)) : 0;
}

std::int32_t GamePad::GetTouchpadFingerCountEXT(PlayerIndex playerIndex, std::int32_t touchpad)
{
    IPlatformGamepad* pads = serviceFor(playerIndex);
    return pads != nullptr ? pads->GetTouchpadFingerCount(slotOf(playerIndex), touchpad) : 0;
}

bool GamePad::GetTouchpadFingerEXT(PlayerIndex playerIndex, std::int32_t touchpad, std::int32_t finger, bool& down,
    float& x, float& y, float& pressure)
{
    VRA::Platform::GamepadTouchpadFinger record;
    bool found = false;
    if (IPlatformGamepad* pads = serviceFor(playerIndex)) {
        found = pads->TryGetTouchpadFinger(slotOf(playerIndex), touchpad, finger, record);
    }
    down = record.down;
    x = record.x;
    y = record.y;
    pressure = record.pressure;
    return found;
}

void GamePad::setKeyboardEmulationEnabledEXT(bool enabled)
{
    KeyboardGamepad::SetEnabled(enabled);
}

bool GamePad::getKeyboardEmulationEnabledEXT()
{
    return KeyboardGamepad::IsEnabled();
}

}  // namespace Microsoft::Xna::Framework::Input

namespace VRA::Internal::Input {

Microsoft::Xna::Framework::Input::GamePadState systemGamePadState(Microsoft::Xna::Framework::PlayerIndex playerIndex)
{
    using Microsoft::Xna::Framework::Input::GamePad;
    using Microsoft::Xna::Framework::Input::GamePadDeadZone;
    return GamePad::ReadState(playerIndex, GamePadDeadZone::IndependentAxes, false);
}

}  // namespace VRA::Internal::Input
