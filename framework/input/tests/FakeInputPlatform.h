#pragma once

#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformGamepad.h"
#include "framework/platform/IPlatformInputDevices.h"
#include "framework/platform/IPlatformJoystick.h"
#include "framework/platform/IPlatformKeyboard.h"
#include "framework/platform/IPlatformMouse.h"
#include "framework/platform/IPlatformSensors.h"
#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/IPlatformTextInput.h"
#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/tests/FakePlatform.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VRA::Input::Testing {

using namespace VRA::Platform;

class FakeKeyboard : public IPlatformKeyboard {
public:
    KeyboardSnapshot snapshot;
    std::map<Scancode, std::uint16_t> layout;
    std::map<Scancode, std::string> keyNames;
    std::map<Scancode, std::string> scancodeNames;
    std::map<std::string, Scancode> scancodesByName;
    std::map<std::string, std::uint16_t> keysByName;

    void Update() override {}
    const KeyboardSnapshot& GetSnapshot() const override { return snapshot; }
    bool HasKeyboard() const override { return true; }
    std::uint16_t GetKeyFromScancode(Scancode scancode) const override { return find(layout, scancode, 0); }
    std::string GetScancodeName(Scancode scancode) const override { return find(scancodeNames, scancode, ""); }
    Scancode GetScancodeFromName(const std::string& name) const override
    {
        return find(scancodesByName, name, Scancode::Unknown);
    }
    std::string GetKeyName(Scancode scancode) const override { return find(keyNames, scancode, ""); }
    std::uint16_t GetKeyFromName(const std::string& name) const override { return find(keysByName, name, 0); }

private:
    template <typename Map, typename Key, typename Value>
    static typename Map::mapped_type find(const Map& map, const Key& key, Value fallback)
    {
        const auto found = map.find(key);
        return found != map.end() ? found->second : typename Map::mapped_type(fallback);
    }
};

class FakeMouse : public IPlatformMouse {
public:
    MouseSnapshot snapshot;
    bool relativeMode = false;
    std::pair<std::int32_t, std::int32_t> pendingRelative{0, 0};
    std::vector<std::string> calls;
    bool captureResult = true;
    bool haveGlobalPosition = true;
    float globalX = 0.0f;
    float globalY = 0.0f;
    std::exception_ptr failure;

    void Update() override {}
    const MouseSnapshot& GetSnapshot() const override { return snapshot; }
    std::pair<std::int32_t, std::int32_t> ConsumeRelativeDelta() override
    {
        return std::exchange(pendingRelative, {0, 0});
    }
    void SetPosition(std::uint32_t windowId, std::int32_t x, std::int32_t y) override
    {
        record("SetPosition " + std::to_string(windowId) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    bool SetCursorVisible(bool) override { return true; }
    void SetCursor(SystemCursor cursor) override { record("SetCursor " + std::to_string(int(cursor))); }
    void SetCursor(const CursorImage& image) override
    {
        record("SetCursorImage " + std::to_string(image.width) + "x" + std::to_string(image.height) + " hot "
            + std::to_string(image.hotSpotX) + "," + std::to_string(image.hotSpotY) + " pixels "
            + std::to_string(image.pixelCount));
    }
    void SetRelativeMode(std::uint32_t windowId, bool enabled) override
    {
        record("SetRelativeMode " + std::to_string(windowId) + " " + (enabled ? "on" : "off"));
        relativeMode = enabled;
    }
    bool IsRelativeMode() const override { return relativeMode; }
    bool SetCapture(bool enabled) override
    {
        record(std::string("SetCapture ") + (enabled ? "on" : "off"));
        return captureResult;
    }
    bool TryGetGlobalPosition(float& x, float& y) const override
    {
        if (!haveGlobalPosition) {
            return false;
        }
        x = globalX;
        y = globalY;
        return true;
    }
    bool SetGlobalPosition(float x, float y) override
    {
        record("SetGlobalPosition " + std::to_string(int(x)) + " " + std::to_string(int(y)));
        return true;
    }

private:
    void record(std::string call)
    {
        calls.push_back(std::move(call));
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
};

class FakeTextInput : public IPlatformTextInput {
public:
    std::vector<std::string> calls;
    bool active = false;
    bool screenKeyboardShown = false;
    std::exception_ptr failure;

    void Start(std::uint32_t windowId, TextInputType type) override
    {
        record("Start " + std::to_string(windowId) + " " + std::to_string(int(type)));
    }
    void Stop(std::uint32_t windowId) override { record("Stop " + std::to_string(windowId)); }
    bool IsActive(std::uint32_t) const override { return active; }
    bool IsScreenKeyboardShown(std::uint32_t) const override { return screenKeyboardShown; }
    void SetInputArea(std::uint32_t windowId, const TextInputArea& area) override
    {
        record("SetInputArea " + std::to_string(windowId) + " " + std::to_string(area.x) + " " + std::to_string(area.y)
            + " " + std::to_string(area.width) + " " + std::to_string(area.height) + " "
            + std::to_string(area.cursor));
    }

private:
    void record(std::string call)
    {
        calls.push_back(std::move(call));
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
};

class FakeInputDevices : public IPlatformInputDevices {
public:
    std::vector<InputDeviceInfo> devices;

    std::vector<InputDeviceInfo> GetDevices(InputDeviceKind kind) const override
    {
        std::vector<InputDeviceInfo> matching;
        for (const auto& device : devices) {
            if (device.kind == kind) {
                matching.push_back(device);
            }
        }
        return matching;
    }
    bool HasDevice(InputDeviceKind kind) const override { return !GetDevices(kind).empty(); }
};

class FakeJoystick : public IPlatformJoystick {
public:
    std::vector<JoystickInfo> joysticks;
    std::map<std::uint64_t, JoystickCapabilities> capabilities;
    std::map<std::uint64_t, JoystickSnapshot> snapshots;

    void Update() override {}
    std::vector<JoystickInfo> GetJoysticks() const override { return joysticks; }
    bool IsConnected(std::uint64_t id) const override { return capabilities.contains(id); }
    JoystickCapabilities GetCapabilities(std::uint64_t id) const override
    {
        const auto found = capabilities.find(id);
        return found != capabilities.end() ? found->second : JoystickCapabilities{};
    }
    JoystickSnapshot GetSnapshot(std::uint64_t id) const override
    {
        const auto found = snapshots.find(id);
        return found != snapshots.end() ? found->second : JoystickSnapshot{};
    }
};

// Four slots whose records the test fills; calls that drive a pad are recorded.
class FakeGamepad : public IPlatformGamepad {
public:
    std::array<GamepadSnapshot, 4> snapshots{};
    std::array<GamepadCapabilities, 4> capabilities{};
    std::array<GamepadInfo, 4> infos{};
    std::array<GamepadPowerInfo, 4> power{};
    std::map<std::uint32_t, GamepadButtonLabel> labels;
    std::map<GamepadSensor, GamepadSensorReading> sensors;
    std::vector<GamepadTouchpadFinger> fingers;
    std::vector<std::string> calls;
    bool answer = true;
    int updates = 0;

    void Update() override { ++updates; }
    std::int32_t GetCount() const override { return 4; }
    const GamepadSnapshot& GetSnapshot(std::int32_t index) const override { return snapshots.at(slot(index)); }
    std::string GetName(std::int32_t index) const override { return infos.at(slot(index)).name; }
    const GamepadCapabilities& GetCapabilities(std::int32_t index) const override
    {
        return capabilities.at(slot(index));
    }
    const GamepadInfo& GetInfo(std::int32_t index) const override { return infos.at(slot(index)); }
    bool SetRumble(std::int32_t index, float low, float high, std::uint32_t ms) override
    {
        return record("SetRumble", index, low, high, ms);
    }
    bool SetTriggerRumble(std::int32_t index, float left, float right, std::uint32_t ms) override
    {
        return record("SetTriggerRumble", index, left, right, ms);
    }
    bool SetLightBar(std::int32_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) override
    {
        calls.push_back("SetLightBar " + std::to_string(index) + " " + std::to_string(red) + " "
            + std::to_string(green) + " " + std::to_string(blue));
        return answer;
    }
    bool TryGetSensor(std::int32_t, GamepadSensor sensor, GamepadSensorReading& out) override
    {
        out = {};
        const auto found = sensors.find(sensor);
        if (found == sensors.end()) {
            return false;
        }
        out = found->second;
        return true;
    }
    std::int32_t GetPlayerIndex(std::int32_t index) const override { return 10 + index; }
    bool SetPlayerIndex(std::int32_t index, std::int32_t player) override
    {
        calls.push_back("SetPlayerIndex " + std::to_string(index) + " " + std::to_string(player));
        return answer;
    }
    GamepadPowerInfo GetPowerInfo(std::int32_t index) const override { return power.at(slot(index)); }
    GamepadButtonLabel GetButtonLabel(std::int32_t, GamepadButton button) const override
    {
        const auto found = labels.find(static_cast<std::uint32_t>(button));
        return found != labels.end() ? found->second : GamepadButtonLabel::Unknown;
    }
    std::int32_t GetTouchpadCount(std::int32_t) const override { return fingers.empty() ? 0 : 1; }
    std::int32_t GetTouchpadFingerCount(std::int32_t, std::int32_t) const override
    {
        return static_cast<std::int32_t>(fingers.size());
    }
    bool TryGetTouchpadFinger(
        std::int32_t, std::int32_t touchpad, std::int32_t finger, GamepadTouchpadFinger& out) const override
    {
        if (touchpad != 0 || finger < 0 || finger >= static_cast<std::int32_t>(fingers.size())) {
            return false;
        }
        out = fingers[static_cast<std::size_t>(finger)];
        return true;
    }

private:
    static std::size_t slot(std::int32_t index) { return static_cast<std::size_t>(index); }

    bool record(const char* call, std::int32_t index, float a, float b, std::uint32_t ms)
    {
        calls.push_back(std::string(call) + " " + std::to_string(index) + " " + std::to_string(a) + " "
            + std::to_string(b) + " " + std::to_string(ms));
        return answer;
    }
};

// Sensors whose sessions the test feeds with Push; opening can be scripted to
// fail, and probing to throw.
class FakeSensors : public IPlatformSensors {
public:
    bool available = true;
    std::vector<SensorInfo> sensors;
    std::function<void()> onIsAvailable;
    // When set, OpenSensor returns what it returns (or throws what it throws).
    std::function<std::unique_ptr<IPlatformSensorSession>()> openInstead;
    int opened = 0;

    std::vector<SensorInfo> GetSensors() const override { return sensors; }
    bool IsAvailable(SensorKind kind) const override
    {
        if (onIsAvailable) {
            onIsAvailable();
        }
        return available && kind == SensorKind::Accelerometer;
    }
    std::uint32_t GetDisplayRotation() const override { return 0; }
    std::unique_ptr<IPlatformSensorSession> OpenSensor(SensorKind, SensorCallback callback) override
    {
        if (openInstead) {
            return openInstead();
        }
        ++opened;
        auto shared = std::make_shared<SensorCallback>(std::move(callback));
        callbacks_.push_back(shared);
        return std::make_unique<Session>(*this, shared);
    }
    void Start(SensorKind) override {}
    void Stop(SensorKind) override {}
    bool TryGetReading(SensorKind, SensorReading&) const override { return false; }

    std::size_t OpenSessions() const { return callbacks_.size(); }
    // Hands one reading to every open session, on the calling thread.
    void Push(float x, float y, float z)
    {
        const auto open = callbacks_;
        for (const auto& callback : open) {
            if (*callback) {
                (*callback)(SensorReading{x, y, z, 0});
            }
        }
    }

private:
    class Session : public IPlatformSensorSession {
    public:
        Session(FakeSensors& owner, std::shared_ptr<SensorCallback> callback)
            : owner_(owner), callback_(std::move(callback))
        {
        }
        ~Session() override { std::erase(owner_.callbacks_, callback_); }
        bool TryGetReading(SensorReading&) const override { return false; }

    private:
        FakeSensors& owner_;
        std::shared_ptr<SensorCallback> callback_;
    };

    std::vector<std::shared_ptr<SensorCallback>> callbacks_;
};

// A platform whose input services are fakes; each can be switched off to
// play a platform without that service.
class FakeInputPlatform : public VRA::Platform::Testing::FakePlatform {
public:
    FakeKeyboard keyboard;
    FakeMouse mouse;
    FakeTextInput textInput;
    FakeInputDevices inputDevices;
    FakeJoystick joystick;
    FakeGamepad gamepad;
    FakeSensors sensors;
    bool hasKeyboard = true;
    bool hasMouse = true;
    bool hasTextInput = true;
    bool hasInputDevices = true;
    bool hasJoystick = true;
    bool hasGamepad = true;
    bool hasSensors = true;
    std::function<std::unique_ptr<IPlatformWindow>(std::uint64_t)> adoptHandle;

    IPlatformKeyboard* GetKeyboard() override { return hasKeyboard ? &keyboard : nullptr; }
    IPlatformMouse* GetMouse() override { return hasMouse ? &mouse : nullptr; }
    IPlatformTextInput* GetTextInput() override { return hasTextInput ? &textInput : nullptr; }
    IPlatformInputDevices* GetInputDevices() override { return hasInputDevices ? &inputDevices : nullptr; }
    IPlatformJoystick* GetJoystick() override { return hasJoystick ? &joystick : nullptr; }
    IPlatformGamepad* GetGamepad() override { return hasGamepad ? &gamepad : nullptr; }
    IPlatformSensors* GetSensors() override { return hasSensors ? &sensors : nullptr; }
    std::unique_ptr<IPlatformWindow> AdoptWindowHandle(std::uint64_t handle) override
    {
        return adoptHandle ? adoptHandle(handle) : nullptr;
    }
};

// Installs a fresh fake platform as the current one for each test.
class InputPlatformTest : public testing::Test {
protected:
    void SetUp() override { VRA::Platform::SetCurrentPlatform(&platform); }
    void TearDown() override { VRA::Platform::ResetCurrentPlatform(); }

    FakeInputPlatform platform;
};

}  // namespace VRA::Input::Testing
