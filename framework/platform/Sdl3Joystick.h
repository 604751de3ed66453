#pragma once

#include "framework/platform/IPlatformJoystick.h"
#include "framework/platform/PlatformEvent.h"
#include "framework/platform/sdl3compat/SdlTypes.h"

#include <map>

namespace VRA::Platform::Sdl3 {

class Sdl3Joystick final : public IPlatformJoystick {
public:
    Sdl3Joystick() = default;
    Sdl3Joystick(const Sdl3Joystick&) = delete;
    Sdl3Joystick& operator=(const Sdl3Joystick&) = delete;
    ~Sdl3Joystick() override;

    void Update() override;
    std::vector<JoystickInfo> GetJoysticks() const override;
    bool IsConnected(std::uint64_t id) const override;
    JoystickCapabilities GetCapabilities(std::uint64_t id) const override;
    JoystickSnapshot GetSnapshot(std::uint64_t id) const override;

    // Opens a joystick SDL reports added; closes one it reports removed.
    void ObserveEvent(const DeviceEvent& event);
    void Open(std::uint64_t id);
    void Close(std::uint64_t id);
    void CloseAll();

    // SDL's hat bits as a JoystickHat; impossible combinations are Centered.
    static JoystickHat ToHat(std::uint8_t sdlHat);

private:
    struct Device {
        Sdl::Joystick* handle = nullptr;
        std::uint64_t id = 0;
        std::string name;
        std::int32_t type = 0;
        JoystickCapabilities capabilities;
        JoystickSnapshot state;
    };

    static void Poll(Device& device);

    std::map<std::uint64_t, Device> devices_;
};

}  // namespace VRA::Platform::Sdl3
