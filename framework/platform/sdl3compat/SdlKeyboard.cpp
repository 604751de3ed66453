#include "framework/platform/sdl3compat/SdlKeyboard.h"

#include "framework/platform/sdl3compat/Sdl2Numbering.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <SDL.h>

#include <array>

namespace VRA::Platform::Sdl {

namespace {

constexpr KeyboardID kMergedKeyboard = 1;

bool validWindow(Window* window)
{
    if (GetWindowID(window) == 0) {
        return SetError("Invalid window");
    }
    return true;
}

}  // namespace

bool HasKeyboard()
{
    return !GetKeyboards().empty();
}

std::vector<KeyboardID> GetKeyboards()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return {};
    }
    return {kMergedKeyboard};
}

const char* GetKeyboardNameForID(KeyboardID id)
{
    if (id != kMergedKeyboard || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SetError("Invalid keyboard");
        return nullptr;
    }
    return "Keyboard";
}

const bool* GetKeyboardState(int* count)
{
    thread_local std::array<bool, SCANCODE_COUNT> state{};
    state.fill(false);
    int sdl2Count = 0;
    const Uint8* sdl2State = SDL_GetKeyboardState(&sdl2Count);
    for (int sdl2Scancode = 0; sdl2State != nullptr && sdl2Scancode < sdl2Count; ++sdl2Scancode) {
        if (sdl2State[sdl2Scancode] != 0) {
            const std::uint32_t scancode = Numbering::ScancodeFromSdl2(sdl2Scancode);
            if (scancode != 0 && scancode < SCANCODE_COUNT) {
                state[scancode] = true;
            }
        }
    }
    if (count != nullptr) {
        *count = static_cast<int>(SCANCODE_COUNT);
    }
    return state.data();
}

Keymod GetModState()
{
    return static_cast<Keymod>(SDL_GetModState());
}

Keycode GetKeyFromScancode(std::uint32_t scancode, Keymod, bool)
{
    const std::int32_t sdl2Scancode = Numbering::ScancodeToSdl2(scancode);
    if (sdl2Scancode == 0) {
        return 0;
    }
    return Numbering::KeycodeFromSdl2(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sdl2Scancode)));
}

const char* GetKeyName(Keycode key)
{
    return SDL_GetKeyName(Numbering::KeycodeToSdl2(key));
}

const char* GetScancodeName(std::uint32_t scancode)
{
    const std::int32_t sdl2Scancode = Numbering::ScancodeToSdl2(scancode);
    if (sdl2Scancode == 0) {
        return "";
    }
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(sdl2Scancode));
}

std::uint32_t GetScancodeFromName(const char* name)
{
    if (name == nullptr) {
        return 0;
    }
    return Numbering::ScancodeFromSdl2(SDL_GetScancodeFromName(name));
}

Keycode GetKeyFromName(const char* name)
{
    if (name == nullptr) {
        return 0;
    }
    return Numbering::KeycodeFromSdl2(SDL_GetKeyFromName(name));
}

bool StartTextInput(Window* window)
{
    if (!validWindow(window)) {
        return false;
    }
    SDL_StartTextInput();
    return true;
}

bool StartTextInputWithProperties(Window* window, PropertiesID)
{
    return StartTextInput(window);
}

bool StopTextInput(Window* window)
{
    if (!validWindow(window)) {
        return false;
    }
    SDL_StopTextInput();
    return true;
}

bool TextInputActive(Window* window)
{
    return validWindow(window) && SDL_IsTextInputActive() == SDL_TRUE;
}

bool ScreenKeyboardShown(Window* window)
{
    return validWindow(window) && SDL_IsScreenKeyboardShown(window) == SDL_TRUE;
}

bool SetTextInputArea(Window* window, const Rect* rect, int)
{
    if (!validWindow(window)) {
        return false;
    }
    if (rect == nullptr) {
        SDL_SetTextInputRect(nullptr);
        return true;
    }
    SDL_Rect sdl2Rect{rect->x, rect->y, rect->w, rect->h};
    SDL_SetTextInputRect(&sdl2Rect);
    return true;
}

}  // namespace VRA::Platform::Sdl
