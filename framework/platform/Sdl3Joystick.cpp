#include "framework/platform/Sdl3Joystick.h"

#include "framework/platform/sdl3compat/SdlJoystick.h"

#include <algorithm>
#include <limits>

namespace VRA::Platform::Sdl3 {

namespace {

constexpr std::uint64_t kLargestJoystickId = std::numeric_limits<Sdl::JoystickID>::max();

std::int32_t knownType(int sdlType)
{
    return sdlType >= 1 && sdlType <= 9 ? sdlType : 0;
}

std::int32_t count(int sdlCount)
{
    return std::max(sdlCount, 0);
}

JoystickPowerState powerState(int sdlState)
{
    return sdlState >= 0 && sdlState <= 4 ? static_cast<JoystickPowerState>(sdlState + 1)
                                          : JoystickPowerState::Error;
}

}  // namespace

Sdl3Joystick::~Sdl3Joystick()
{
    CloseAll();
}

JoystickHat Sdl3Joystick::ToHat(std::uint8_t sdlHat)
{
    switch (sdlHat) {
    case Sdl::HAT_UP: return JoystickHat::Up;
    case Sdl::HAT_RIGHT: return JoystickHat::Right;
    case Sdl::HAT_DOWN: return JoystickHat::Down;
    case Sdl::HAT_LEFT: return JoystickHat::Left;
    case Sdl::HAT_RIGHT | Sdl::HAT_UP: return JoystickHat::RightUp;
    case Sdl::HAT_RIGHT | Sdl::HAT_DOWN: return JoystickHat::RightDown;
    case Sdl::HAT_LEFT | Sdl::HAT_UP: return JoystickHat::LeftUp;
    case Sdl::HAT_LEFT | Sdl::HAT_DOWN: return JoystickHat::LeftDown;
    default: return JoystickHat::Centered;
    }
}

void Sdl3Joystick::Open(std::uint64_t id)
{
    if (id == 0 || id > kLargestJoystickId || devices_.count(id) != 0) {
        return;
    }
    Sdl::Joystick* handle = Sdl::OpenJoystick(static_cast<Sdl::JoystickID>(id));
    if (handle == nullptr) {
        return;  // tried again by the next Update while SDL still lists it
    }
    Device device;
    device.handle = handle;
    device.id = id;
    const char* name = Sdl::GetJoystickName(handle);
    device.name = name != nullptr ? name : "";
    device.type = knownType(Sdl::GetJoystickType(handle));

    JoystickCapabilities& capabilities = device.capabilities;
    capabilities.connected = true;
    capabilities.axisCount = count(Sdl::GetNumJoystickAxes(handle));
    capabilities.buttonCount = count(Sdl::GetNumJoystickButtons(handle));
    capabilities.hatCount = count(Sdl::GetNumJoystickHats(handle));
    capabilities.ballCount = count(Sdl::GetNumJoystickBalls(handle));
    capabilities.type = device.type;
    capabilities.name = device.name;
    char guid[33] = {};
    Sdl::GUIDToString(Sdl::GetJoystickGUID(handle), guid, sizeof(guid));
    capabilities.guid = guid;
    capabilities.powerState = JoystickPowerState::Unknown;
    capabilities.powerPercent = -1;

    device.state.axes.assign(static_cast<std::size_t>(capabilities.axisCount), 0);
    device.state.buttons.assign(static_cast<std::size_t>(capabilities.buttonCount), false);
    device.state.hats.assign(static_cast<std::size_t>(capabilities.hatCount), JoystickHat::Centered);
    device.state.balls.assign(static_cast<std::size_t>(capabilities.ballCount), {0, 0});
    devices_.emplace(id, std::move(device));
}

void Sdl3Joystick::Close(std::uint64_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end()) {
        return;
    }
    Sdl::CloseJoystick(found->second.handle);
    devices_.erase(found);
}

void Sdl3Joystick::CloseAll()
{
    for (auto& [id, device] : devices_) {
        Sdl::CloseJoystick(device.handle);
    }
    devices_.clear();
}

void Sdl3Joystick::Poll(Device& device)
{
    JoystickSnapshot& state = device.state;
    for (std::size_t i = 0; i < state.axes.size(); ++i) {
        state.axes[i] = Sdl::GetJoystickAxis(device.handle, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < state.buttons.size(); ++i) {
        state.buttons[i] = Sdl::GetJoystickButton(device.handle, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < state.hats.size(); ++i) {
        state.hats[i] = ToHat(Sdl::GetJoystickHat(device.handle, static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < state.balls.size(); ++i) {
        int dx = 0;
        int dy = 0;
        if (!Sdl::GetJoystickBall(device.handle, static_cast<int>(i), &dx, &dy)) {
            dx = 0;
            dy = 0;
        }
        state.balls[i] = {dx, dy};
    }
    int percent = -1;
    device.capabilities.powerState = powerState(Sdl::GetJoystickPowerInfo(device.handle, &percent));
    device.capabilities.powerPercent = percent;
}

void Sdl3Joystick::Update()
{
    const std::vector<Sdl::JoystickID> listed = Sdl::GetJoysticks();
    std::vector<std::uint64_t> gone;
    for (const auto& [id, device] : devices_) {
        const auto low = static_cast<Sdl::JoystickID>(id & kLargestJoystickId);
        if (std::find(listed.begin(), listed.end(), low) == listed.end()) {
            gone.push_back(id);
        }
    }
    for (std::uint64_t id : gone) {
        Close(id);
    }
    for (Sdl::JoystickID id : listed) {
        Open(id);
    }
    for (auto& [id, device] : devices_) {
        Poll(device);
    }
}

std::vector<JoystickInfo> Sdl3Joystick::GetJoysticks() const
{
    std::vector<JoystickInfo> joysticks;
    for (const auto& [id, device] : devices_) {
        joysticks.push_back(JoystickInfo{id, device.name, device.type});
    }
    return joysticks;
}

bool Sdl3Joystick::IsConnected(std::uint64_t id) const
{
    return devices_.count(id) != 0;
}

JoystickCapabilities Sdl3Joystick::GetCapabilities(std::uint64_t id) const
{
    const auto found = devices_.find(id);
    return found != devices_.end() ? found->second.capabilities : JoystickCapabilities{};
}

JoystickSnapshot Sdl3Joystick::GetSnapshot(std::uint64_t id) const
{
    const auto found = devices_.find(id);
    return found != devices_.end() ? found->second.state : JoystickSnapshot{};
}

void Sdl3Joystick::ObserveEvent(const DeviceEvent& event)
{
    if (event.kind != InputDeviceKind::Joystick) {
        return;
    }
    if (event.added) {
        Open(event.deviceId);
    } else {
        Close(event.deviceId);
    }
}

}  // namespace VRA::Platform::Sdl3
