#include "framework/platform/Sdl3Gamepad.h"

#include "framework/platform/sdl3compat/SdlJoystick.h"
#include "framework/platform/sdl3compat/SdlProperties.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VRA::Platform::Sdl3 {

namespace {

// SDL buttons 0..20 in order; SDL's misc 2 to 6 (21..25) are never read.
constexpr std::array<std::uint32_t, 21> kButtonBits = {
    0x1000,    // south: A
    0x2000,    // east: B
    0x4000,    // west: X
    0x8000,    // north: Y
    0x20,      // back
    0x800,     // guide
    0x10,      // start
    0x40,      // left stick
    0x80,      // right stick
    0x100,     // left shoulder
    0x200,     // right shoulder
    0x1,       // d-pad up
    0x2,       // d-pad down
    0x4,       // d-pad left
    0x8,       // d-pad right
    0x400,     // misc 1
    0x10000,   // right paddle 1
    0x20000,   // left paddle 1
    0x40000,   // right paddle 2
    0x80000,   // left paddle 2
    0x100000,  // touchpad
};

constexpr int kLeftX = 0;
constexpr int kLeftY = 1;
constexpr int kRightX = 2;
constexpr int kRightY = 3;
constexpr int kLeftTrigger = 4;
constexpr int kRightTrigger = 5;

bool validSlot(std::int32_t index)
{
    return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(Sdl3Gamepad::SlotCount);
}

PowerState toPowerState(int sdlState)
{
    switch (sdlState) {
    case 0: return PowerState::Unknown;
    case 1: return PowerState::OnBattery;
    case 2: return PowerState::NoBattery;
    case 3: return PowerState::Charging;
    case 4: return PowerState::Charged;
    default: return PowerState::Error;
    }
}

GamepadConnectionState toConnectionState(int sdlState)
{
    switch (sdlState) {
    case Sdl::JOYSTICK_CONNECTION_WIRED: return GamepadConnectionState::Wired;
    case Sdl::JOYSTICK_CONNECTION_WIRELESS: return GamepadConnectionState::Wireless;
    default: return GamepadConnectionState::Unknown;
    }
}

std::string textOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

const GamepadSnapshot& disconnected()
{
    static const GamepadSnapshot snapshot;
    return snapshot;
}

const GamepadCapabilities& noCapabilities()
{
    static const GamepadCapabilities capabilities;
    return capabilities;
}

const GamepadInfo& noInfo()
{
    static const GamepadInfo info;
    return info;
}

}  // namespace

Sdl3Gamepad::~Sdl3Gamepad()
{
    CloseAll();
}

int Sdl3Gamepad::ToSdlButton(GamepadButton button)
{
    const auto bits = static_cast<std::uint32_t>(button);
    for (std::size_t i = 0; i < kButtonBits.size(); ++i) {
        if (kButtonBits[i] == bits) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::uint16_t Sdl3Gamepad::ToRumbleStrength(float strength)
{
    if (std::isnan(strength)) {
        return 0;
    }
    return static_cast<std::uint16_t>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
}

float Sdl3Gamepad::ToStickValue(std::int16_t raw)
{
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

float Sdl3Gamepad::ToTriggerValue(std::int16_t raw)
{
    return std::clamp(static_cast<float>(raw) / 32767.0f, 0.0f, 1.0f);
}

Sdl::Gamepad* Sdl3Gamepad::PadAt(std::int32_t index) const
{
    return validSlot(index) ? handles_[static_cast<std::size_t>(index)] : nullptr;
}

void Sdl3Gamepad::Update()
{
    if (virtualBackActive_) {
        virtualBackActive_ = false;
        if (handles_[0] == nullptr) {
            snapshots_[0] = GamepadSnapshot{};
        }
    }

    const std::vector<Sdl::JoystickID> listed = Sdl::GetGamepads();
    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        const std::uint64_t id = ids_[static_cast<std::size_t>(slot)];
        if (id != 0 && std::find(listed.begin(), listed.end(), id) == listed.end()) {
            CloseSlot(slot);
        }
    }
    for (Sdl::JoystickID id : listed) {
        if (std::find(ids_.begin(), ids_.end(), id) != ids_.end()) {
            continue;
        }
        const auto freeSlot = std::find(ids_.begin(), ids_.end(), 0u);
        if (freeSlot == ids_.end()) {
            break;
        }
        Sdl::Gamepad* pad = Sdl::OpenGamepad(id);
        if (pad == nullptr) {
            continue;  // tried again by the next Update
        }
        const auto slot = static_cast<std::int32_t>(freeSlot - ids_.begin());
        *freeSlot = id;
        handles_[static_cast<std::size_t>(slot)] = pad;
        FillNewSlot(slot);
    }

    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        if (handles_[static_cast<std::size_t>(slot)] != nullptr) {
            ReadState(slot);
        }
    }
    ApplyBackPress();
}

void Sdl3Gamepad::FillNewSlot(std::int32_t slot)
{
    Sdl::Gamepad* pad = handles_[static_cast<std::size_t>(slot)];
    GamepadCapabilities& capabilities = capabilities_[static_cast<std::size_t>(slot)];
    capabilities = GamepadCapabilities{};
    capabilities.connected = true;
    if (Sdl::Joystick* joystick = Sdl::GetGamepadJoystick(pad)) {
        const int type = Sdl::GetJoystickType(joystick);
        capabilities.joystickType = type >= 1 && type <= 8 ? type : 0;
    }
    for (std::size_t button = 0; button < kButtonBits.size(); ++button) {
        if (Sdl::GamepadHasButton(pad, static_cast<int>(button))) {
            capabilities.buttons |= kButtonBits[button];
        }
    }
    for (int axis = 0; axis < Sdl::GAMEPAD_AXIS_COUNT; ++axis) {
        if (Sdl::GamepadHasAxis(pad, axis)) {
            capabilities.axes = static_cast<std::uint8_t>(capabilities.axes | (1u << axis));
        }
    }
    if (const Sdl::PropertiesID properties = Sdl::GetGamepadProperties(pad)) {
        capabilities.hasRumble = Sdl::GetBooleanProperty(properties, Sdl::PROP_JOYSTICK_CAP_RUMBLE_BOOLEAN, false);
        capabilities.hasTriggerRumble =
            Sdl::GetBooleanProperty(properties, Sdl::PROP_JOYSTICK_CAP_TRIGGER_RUMBLE_BOOLEAN, false);
        capabilities.hasLightBar = Sdl::GetBooleanProperty(properties, Sdl::PROP_JOYSTICK_CAP_RGB_LED_BOOLEAN, false);
    }
    capabilities.hasTouchpad = Sdl::GetNumGamepadTouchpads(pad) > 0;
    capabilities.hasGyroscope = Sdl::GamepadHasSensor(pad, Sdl::SENSOR_GYRO);
    capabilities.hasAccelerometer = Sdl::GamepadHasSensor(pad, Sdl::SENSOR_ACCEL);

    GamepadInfo& info = infos_[static_cast<std::size_t>(slot)];
    info = GamepadInfo{};
    info.name = textOrEmpty(Sdl::GetGamepadName(pad));
    info.path = textOrEmpty(Sdl::GetGamepadPath(pad));
    info.serial = textOrEmpty(Sdl::GetGamepadSerial(pad));
    info.vendorId = Sdl::GetGamepadVendor(pad);
    info.productId = Sdl::GetGamepadProduct(pad);
    info.firmwareVersion = Sdl::GetGamepadFirmwareVersion(pad);
    info.steamHandle = Sdl::GetGamepadSteamHandle(pad);
    const int type = Sdl::GetGamepadType(pad);
    info.type = type >= 1 && type <= 11 ? type : 0;
}

void Sdl3Gamepad::ReadState(std::int32_t slot)
{
    const auto at = static_cast<std::size_t>(slot);
    Sdl::Gamepad* pad = handles_[at];
    GamepadSnapshot next;
    for (std::size_t button = 0; button < kButtonBits.size(); ++button) {
        if (Sdl::GetGamepadButton(pad, static_cast<int>(button))) {
            next.buttons |= kButtonBits[button];
        }
    }
    // SDL reports down as positive; the snapshot has Y up.
    next.leftStickX = ToStickValue(Sdl::GetGamepadAxis(pad, kLeftX));
    next.leftStickY = 0.0f - ToStickValue(Sdl::GetGamepadAxis(pad, kLeftY));
    next.rightStickX = ToStickValue(Sdl::GetGamepadAxis(pad, kRightX));
    next.rightStickY = 0.0f - ToStickValue(Sdl::GetGamepadAxis(pad, kRightY));
    next.leftTrigger = ToTriggerValue(Sdl::GetGamepadAxis(pad, kLeftTrigger));
    next.rightTrigger = ToTriggerValue(Sdl::GetGamepadAxis(pad, kRightTrigger));

    GamepadSnapshot& stored = snapshots_[at];
    next.connected = true;
    next.packetNumber = stored.packetNumber;
    if (!stored.connected || !SameInputs(stored, next)) {
        ++next.packetNumber;
    }
    stored = next;
    infos_[at].connectionState = toConnectionState(Sdl::GetGamepadConnectionState(pad));
}

void Sdl3Gamepad::ApplyBackPress()
{
    if (!backPending_) {
        return;
    }
    backPending_ = false;
    GamepadSnapshot& first = snapshots_[0];
    const auto back = static_cast<std::uint32_t>(GamepadButton::Back);
    if (handles_[0] == nullptr) {
        const std::uint32_t packet = first.packetNumber + 1;
        first = GamepadSnapshot{};
        first.connected = true;
        first.buttons = back;
        first.packetNumber = packet;
        virtualBackActive_ = true;
    } else if ((first.buttons & back) == 0) {
        first.buttons |= back;
        ++first.packetNumber;
    }
}

void Sdl3Gamepad::CloseSlot(std::int32_t slot)
{
    if (!validSlot(slot)) {
        return;
    }
    const auto at = static_cast<std::size_t>(slot);
    if (handles_[at] != nullptr) {
        Sdl::CloseGamepad(handles_[at]);
    }
    handles_[at] = nullptr;
    ids_[at] = 0;
    snapshots_[at] = GamepadSnapshot{};
    capabilities_[at] = GamepadCapabilities{};
    infos_[at] = GamepadInfo{};
}

void Sdl3Gamepad::CloseAll()
{
    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        CloseSlot(slot);
    }
}

Sdl::Gamepad* Sdl3Gamepad::GetHandle(std::int32_t index) const
{
    return PadAt(index);
}

void Sdl3Gamepad::ObserveSystemBack()
{
    backPending_ = true;
}

std::int32_t Sdl3Gamepad::GetCount() const
{
    return SlotCount;
}

const GamepadSnapshot& Sdl3Gamepad::GetSnapshot(std::int32_t index) const
{
    return validSlot(index) ? snapshots_[static_cast<std::size_t>(index)] : disconnected();
}

std::string Sdl3Gamepad::GetName(std::int32_t index) const
{
    return validSlot(index) ? infos_[static_cast<std::size_t>(index)].name : std::string();
}

const GamepadCapabilities& Sdl3Gamepad::GetCapabilities(std::int32_t index) const
{
    return validSlot(index) ? capabilities_[static_cast<std::size_t>(index)] : noCapabilities();
}

const GamepadInfo& Sdl3Gamepad::GetInfo(std::int32_t index) const
{
    return validSlot(index) ? infos_[static_cast<std::size_t>(index)] : noInfo();
}

bool Sdl3Gamepad::SetRumble(std::int32_t index, float lowFrequency, float highFrequency, std::uint32_t durationMs)
{
    Sdl::Gamepad* pad = PadAt(index);
    return pad != nullptr
        && Sdl::RumbleGamepad(pad, ToRumbleStrength(lowFrequency), ToRumbleStrength(highFrequency), durationMs);
}

bool Sdl3Gamepad::SetTriggerRumble(std::int32_t index, float left, float right, std::uint32_t durationMs)
{
    Sdl::Gamepad* pad = PadAt(index);
    return pad != nullptr
        && Sdl::RumbleGamepadTriggers(pad, ToRumbleStrength(left), ToRumbleStrength(right), durationMs);
}

bool Sdl3Gamepad::SetLightBar(std::int32_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    Sdl::Gamepad* pad = PadAt(index);
    return pad != nullptr && Sdl::SetGamepadLED(pad, red, green, blue);
}

bool Sdl3Gamepad::TryGetSensor(std::int32_t index, GamepadSensor sensor, GamepadSensorReading& out)
{
    out = GamepadSensorReading{};
    Sdl::Gamepad* pad = PadAt(index);
    if (pad == nullptr) {
        return false;
    }
    const int type = sensor == GamepadSensor::Gyroscope ? Sdl::SENSOR_GYRO : Sdl::SENSOR_ACCEL;
    if (!Sdl::GamepadHasSensor(pad, type)) {
        return false;
    }
    if (!Sdl::GamepadSensorEnabled(pad, type) && !Sdl::SetGamepadSensorEnabled(pad, type, true)) {
        return false;
    }
    float values[3] = {};
    if (!Sdl::GetGamepadSensorData(pad, type, values, 3)) {
        return false;
    }
    out = GamepadSensorReading{values[0], values[1], values[2]};
    return true;
}

std::int32_t Sdl3Gamepad::GetPlayerIndex(std::int32_t index) const
{
    Sdl::Gamepad* pad = PadAt(index);
    return pad != nullptr ? Sdl::GetGamepadPlayerIndex(pad) : -1;
}

bool Sdl3Gamepad::SetPlayerIndex(std::int32_t index, std::int32_t player)
{
    Sdl::Gamepad* pad = PadAt(index);
    return pad != nullptr && Sdl::SetGamepadPlayerIndex(pad, player);
}

GamepadPowerInfo Sdl3Gamepad::GetPowerInfo(std::int32_t index) const
{
    Sdl::Gamepad* pad = PadAt(index);
    if (pad == nullptr) {
        return GamepadPowerInfo{PowerState::Error, -1};
    }
    int percent = -1;
    const PowerState state = toPowerState(Sdl::GetGamepadPowerInfo(pad, &percent));
    return GamepadPowerInfo{state, percent};
}

GamepadButtonLabel Sdl3Gamepad::GetButtonLabel(std::int32_t index, GamepadButton button) const
{
    Sdl::Gamepad* pad = PadAt(index);
    const int sdlButton = ToSdlButton(button);
    if (pad == nullptr || sdlButton < 0) {
        return GamepadButtonLabel::Unknown;
    }
    const int label = Sdl::GetGamepadButtonLabel(pad, sdlButton);
    return label >= 1 && label <= 8 ? static_cast<GamepadButtonLabel>(label) : GamepadButtonLabel::Unknown;
}

std::int32_t Sdl3Gamepad::GetTouchpadCount(std::int32_t index) const
{
    Sdl::Gamepad* pad = PadAt(index);
    return pad != nullptr ? std::max(Sdl::GetNumGamepadTouchpads(pad), 0) : 0;
}

std::int32_t Sdl3Gamepad::GetTouchpadFingerCount(std::int32_t index, std::int32_t touchpad) const
{
    Sdl::Gamepad* pad = PadAt(index);
    if (pad == nullptr || touchpad < 0 || touchpad >= Sdl::GetNumGamepadTouchpads(pad)) {
        return 0;
    }
    return std::max(Sdl::GetNumGamepadTouchpadFingers(pad, touchpad), 0);
}

bool Sdl3Gamepad::TryGetTouchpadFinger(std::int32_t index, std::int32_t touchpad, std::int32_t finger,
    GamepadTouchpadFinger& out) const
{
    out = GamepadTouchpadFinger{};
    Sdl::Gamepad* pad = PadAt(index);
    if (pad == nullptr || touchpad < 0 || finger < 0 || touchpad >= Sdl::GetNumGamepadTouchpads(pad)
        || finger >= Sdl::GetNumGamepadTouchpadFingers(pad, touchpad)) {
        return false;
    }
    GamepadTouchpadFinger read;
    if (!Sdl::GetGamepadTouchpadFinger(pad, touchpad, finger, &read.down, &read.x, &read.y, &read.pressure)) {
        return false;
    }
    out = read;
    return true;
}

}  // namespace VRA::Platform::Sdl3
