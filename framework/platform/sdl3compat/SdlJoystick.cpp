#include "framework/platform/sdl3compat/SdlJoystick.h"

#include "framework/platform/sdl3compat/HandleRegistry.h"
#include "framework/platform/sdl3compat/Sdl2Numbering.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace VRA::Platform::Sdl {

namespace {

using Numbering::InstanceIdFromSdl2;
using Numbering::InstanceIdToSdl2;

SDL_Joystick* sdl2(Joystick* joystick)
{
    return reinterpret_cast<SDL_Joystick*>(joystick);
}

bool joysticksRunning()
{
    return SDL_WasInit(SDL_INIT_JOYSTICK) != 0;
}

// The device index of an instance id; -1 when no such device is attached.
int joystickDeviceIndexOf(JoystickID id)
{
    const SDL_JoystickID sdl2Id = InstanceIdToSdl2(id);
    if (sdl2Id < 0 || !joysticksRunning()) {
        return -1;
    }
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == sdl2Id) {
            return index;
        }
    }
    return -1;
}

std::vector<JoystickID> listJoysticks(bool gamepadsOnly)
{
    std::vector<JoystickID> ids;
    if (!joysticksRunning()) {
        return ids;
    }
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        if (gamepadsOnly && SDL_IsGameController(index) != SDL_TRUE) {
            continue;
        }
        const JoystickID id = InstanceIdFromSdl2(SDL_JoystickGetDeviceInstanceID(index));
        if (id != 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

// SDL2's callbacks return 0 for success and take one user pointer: this holds
// the caller's callbacks and pointer for as long as the joystick is attached.
struct VirtualCallbacks {
    VirtualJoystickDesc description;
};

struct VirtualCallbackStore {
    std::mutex mutex;
    std::map<JoystickID, std::unique_ptr<VirtualCallbacks>> byId;
};

VirtualCallbackStore& virtualCallbacks()
{
    static VirtualCallbackStore* const store = new VirtualCallbackStore();
    return *store;
}

const VirtualJoystickDesc& described(void* userdata)
{
    return static_cast<const VirtualCallbacks*>(userdata)->description;
}

int SDLCALL rumbleThunk(void* userdata, Uint16 low, Uint16 high)
{
    const VirtualJoystickDesc& d = described(userdata);
    return d.Rumble(d.userdata, low, high) ? 0 : -1;
}

int SDLCALL rumbleTriggersThunk(void* userdata, Uint16 left, Uint16 right)
{
    const VirtualJoystickDesc& d = described(userdata);
    return d.RumbleTriggers(d.userdata, left, right) ? 0 : -1;
}

int SDLCALL setLedThunk(void* userdata, Uint8 red, Uint8 green, Uint8 blue)
{
    const VirtualJoystickDesc& d = described(userdata);
    return d.SetLED(d.userdata, red, green, blue) ? 0 : -1;
}

void SDLCALL setPlayerIndexThunk(void* userdata, int player)
{
    const VirtualJoystickDesc& d = described(userdata);
    d.SetPlayerIndex(d.userdata, player);
}

}  // namespace

std::vector<JoystickID> GetJoysticks()
{
    return listJoysticks(false);
}

const char* GetJoystickNameForID(JoystickID id)
{
    const int index = joystickDeviceIndexOf(id);
    if (index < 0) {
        SetError("Invalid joystick");
        return nullptr;
    }
    return SDL_JoystickNameForIndex(index);
}

std::vector<JoystickID> GetGamepads()
{
    return listJoysticks(true);
}

const char* GetGamepadNameForID(JoystickID id)
{
    const int index = joystickDeviceIndexOf(id);
    if (index < 0 || SDL_IsGameController(index) != SDL_TRUE) {
        SetError("Invalid gamepad");
        return nullptr;
    }
    return SDL_GameControllerNameForIndex(index);
}

Joystick* OpenJoystick(JoystickID id)
{
    const int index = joystickDeviceIndexOf(id);
    if (index < 0) {
        SetError("Invalid joystick");
        return nullptr;
    }
    SDL_Joystick* opened = SDL_JoystickOpen(index);
    if (opened != nullptr) {
        Detail::JoystickRegistry().Add(opened);
    }
    return reinterpret_cast<Joystick*>(opened);
}

void CloseJoystick(Joystick* joystick)
{
    // A joystick SDL2 already closed with its subsystem is only forgotten.
    if (joystick != nullptr && Detail::JoystickRegistry().Remove(joystick)) {
        SDL_JoystickClose(sdl2(joystick));
    }
}

JoystickID GetJoystickID(Joystick* joystick)
{
    return InstanceIdFromSdl2(SDL_JoystickInstanceID(sdl2(joystick)));
}

const char* GetJoystickName(Joystick* joystick)
{
    return SDL_JoystickName(sdl2(joystick));
}

int GetJoystickType(Joystick* joystick)
{
    return static_cast<int>(SDL_JoystickGetType(sdl2(joystick)));
}

int GetNumJoystickAxes(Joystick* joystick)
{
    return SDL_JoystickNumAxes(sdl2(joystick));
}

int GetNumJoystickButtons(Joystick* joystick)
{
    return SDL_JoystickNumButtons(sdl2(joystick));
}

int GetNumJoystickHats(Joystick* joystick)
{
    return SDL_JoystickNumHats(sdl2(joystick));
}

int GetNumJoystickBalls(Joystick* joystick)
{
    return SDL_JoystickNumBalls(sdl2(joystick));
}

GUID GetJoystickGUID(Joystick* joystick)
{
    const SDL_JoystickGUID sdl2Guid = SDL_JoystickGetGUID(sdl2(joystick));
    GUID guid;
    std::memcpy(guid.data, sdl2Guid.data, sizeof(guid.data));
    return guid;
}

void GUIDToString(GUID guid, char* text, int size)
{
    SDL_JoystickGUID sdl2Guid;
    std::memcpy(sdl2Guid.data, guid.data, sizeof(guid.data));
    SDL_JoystickGetGUIDString(sdl2Guid, text, size);
}

std::int16_t GetJoystickAxis(Joystick* joystick, int axis)
{
    return SDL_JoystickGetAxis(sdl2(joystick), axis);
}

bool GetJoystickButton(Joystick* joystick, int button)
{
    return SDL_JoystickGetButton(sdl2(joystick), button) != 0;
}

std::uint8_t GetJoystickHat(Joystick* joystick, int hat)
{
    return SDL_JoystickGetHat(sdl2(joystick), hat);
}

bool GetJoystickBall(Joystick* joystick, int ball, int* dx, int* dy)
{
    return SDL_JoystickGetBall(sdl2(joystick), ball, dx, dy) == 0;
}

int GetJoystickPowerInfo(Joystick* joystick, int*)
{
    if (joystick == nullptr) {
        return POWERSTATE_ERROR;
    }
    return Numbering::PowerStateFromSdl2JoystickLevel(SDL_JoystickCurrentPowerLevel(sdl2(joystick)));
}

void UpdateJoysticks()
{
    SDL_JoystickUpdate();
}

JoystickID AttachVirtualJoystick(const VirtualJoystickDesc& description)
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = static_cast<Uint16>(description.type);
    desc.naxes = static_cast<Uint16>(description.naxes);
    desc.nbuttons = static_cast<Uint16>(description.nbuttons);
    desc.nhats = static_cast<Uint16>(description.nhats);
    desc.name = description.name.empty() ? nullptr : description.name.c_str();
    auto callbacks = std::make_unique<VirtualCallbacks>(VirtualCallbacks{description});
    desc.userdata = callbacks.get();
    desc.Rumble = description.Rumble != nullptr ? rumbleThunk : nullptr;
    desc.RumbleTriggers = description.RumbleTriggers != nullptr ? rumbleTriggersThunk : nullptr;
    desc.SetLED = description.SetLED != nullptr ? setLedThunk : nullptr;
    desc.SetPlayerIndex = description.SetPlayerIndex != nullptr ? setPlayerIndexThunk : nullptr;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        return 0;
    }
    const JoystickID id = InstanceIdFromSdl2(SDL_JoystickGetDeviceInstanceID(index));
    VirtualCallbackStore& store = virtualCallbacks();
    const std::lock_guard lock(store.mutex);
    store.byId[id] = std::move(callbacks);
    return id;
}

bool DetachVirtualJoystick(JoystickID id)
{
    const int index = joystickDeviceIndexOf(id);
    if (index < 0) {
        return SetError("Invalid joystick");
    }
    if (SDL_JoystickDetachVirtual(index) != 0) {
        return false;
    }
    VirtualCallbackStore& store = virtualCallbacks();
    const std::lock_guard lock(store.mutex);
    store.byId.erase(id);
    return true;
}

bool SetJoystickVirtualAxis(Joystick* joystick, int axis, std::int16_t value)
{
    return SDL_JoystickSetVirtualAxis(sdl2(joystick), axis, value) == 0;
}

bool SetJoystickVirtualButton(Joystick* joystick, int button, bool down)
{
    return SDL_JoystickSetVirtualButton(sdl2(joystick), button, down ? 1 : 0) == 0;
}

bool SetJoystickVirtualHat(Joystick* joystick, int hat, std::uint8_t value)
{
    return SDL_JoystickSetVirtualHat(sdl2(joystick), hat, value) == 0;
}

}  // namespace VRA::Platform::Sdl
