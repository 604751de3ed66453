#include "framework/input/Joysticks.h"

#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformJoystick.h"

namespace VRA::Input {

namespace {

using VRA::Platform::JoystickHat;
using VRA::Platform::JoystickPowerState;

VRA::Platform::IPlatformJoystick* joystickService()
{
    return VRA::Platform::GetCurrentPlatform()->GetJoystick();
}

std::int32_t normalisedType(std::int32_t type)
{
    return type >= 1 && type <= 9 ? type : 0;
}

std::int32_t normalisedPowerState(JoystickPowerState state)
{
    const auto value = static_cast<std::int32_t>(state);
    return value >= 1 && value <= 5 ? value : 0;
}

std::int32_t normalisedHat(JoystickHat hat)
{
    const auto value = static_cast<std::int32_t>(hat);
    return value >= 1 && value <= 8 ? value : 0;
}

}  // namespace

CallbackList<std::uint32_t> Joysticks::ConnectedEXT;
CallbackList<std::uint32_t> Joysticks::DisconnectedEXT;

std::vector<JoystickInfoEXT> Joysticks::GetJoysticksEXT()
{
    std::vector<JoystickInfoEXT> joysticks;
    const auto* service = joystickService();
    if (service == nullptr) {
        return joysticks;
    }
    for (const auto& info : service->GetJoysticks()) {
        if (info.id <= 0xFFFFFFFFull) {
            joysticks.push_back({static_cast<std::uint32_t>(info.id), info.name, normalisedType(info.type)});
        }
    }
    return joysticks;
}

JoystickCapabilitiesEXT Joysticks::GetCapabilitiesEXT(std::uint32_t id)
{
    const auto* service = joystickService();
    if (service == nullptr) {
        return {};
    }
    const VRA::Platform::JoystickCapabilities platform = service->GetCapabilities(id);
    JoystickCapabilitiesEXT capabilities;
    capabilities.connected = platform.connected;
    capabilities.axisCount = platform.axisCount;
    capabilities.buttonCount = platform.buttonCount;
    capabilities.hatCount = platform.hatCount;
    capabilities.ballCount = platform.ballCount;
    capabilities.type = normalisedType(platform.type);
    capabilities.name = platform.name;
    capabilities.guid = platform.guid;
    capabilities.powerState = normalisedPowerState(platform.powerState);
    capabilities.powerPercent = platform.powerPercent;
    return capabilities;
}

JoystickStateEXT Joysticks::GetStateEXT(std::uint32_t id)
{
    JoystickStateEXT state;
    const auto* service = joystickService();
    if (service == nullptr) {
        return state;
    }
    const VRA::Platform::JoystickSnapshot snapshot = service->GetSnapshot(id);
    state.axes = snapshot.axes;
    state.buttons = snapshot.buttons;
    for (const JoystickHat hat : snapshot.hats) {
        state.hats.push_back(normalisedHat(hat));
    }
    for (const auto& [dx, dy] : snapshot.balls) {
        state.balls.emplace_back(dx, dy);
    }
    return state;
}

void Joysticks::ResetForTests()
{
    ConnectedEXT.Clear();
    DisconnectedEXT.Clear();
}

}  // namespace VRA::Input
