#include "framework/platform/sdl3compat/SdlClipboard.h"

#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/TakenSdlText.h"

#include <SDL.h>

namespace VRA::Platform::Sdl {

namespace {

bool unsupported()
{
    return SetError("clipboard data under MIME types is not available");
}

}  // namespace

bool HasClipboardText()
{
    return SDL_HasClipboardText() == SDL_TRUE;
}

std::string GetClipboardText()
{
    return Detail::TakeSdlText(SDL_GetClipboardText());
}

bool SetClipboardText(const char* text)
{
    return SDL_SetClipboardText(text != nullptr ? text : "") == 0;
}

bool HasPrimarySelectionText()
{
    return SDL_HasPrimarySelectionText() == SDL_TRUE;
}

std::string GetPrimarySelectionText()
{
    return Detail::TakeSdlText(SDL_GetPrimarySelectionText());
}

bool SetPrimarySelectionText(const char* text)
{
    return SDL_SetPrimarySelectionText(text != nullptr ? text : "") == 0;
}

bool ClipboardDataSupported()
{
    return false;
}

bool SetClipboardData(ClipboardDataCallback, ClipboardCleanupCallback cleanup, void* userdata, const char**,
    std::size_t)
{
    // SDL3 owns the user data once called, also when it fails.
    if (cleanup != nullptr) {
        cleanup(userdata);
    }
    return unsupported();
}

bool ClearClipboardData()
{
    return unsupported();
}

std::vector<std::string> GetClipboardMimeTypes()
{
    return {};
}

bool HasClipboardData(const char*)
{
    return false;
}

std::vector<std::uint8_t> GetClipboardData(const char*)
{
    return {};
}

}  // namespace VRA::Platform::Sdl
