#include "framework/platform/sdl3compat/TakenSdlText.h"

#include <SDL.h>

namespace VRA::Platform::Sdl::Detail {

std::string TakeSdlText(char* text)
{
    std::string copy = text != nullptr ? std::string(text) : std::string();
    SDL_free(text);
    return copy;
}

}  // namespace VRA::Platform::Sdl::Detail
