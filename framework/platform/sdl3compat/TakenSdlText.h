#pragma once

#include <string>

namespace VRA::Platform::Sdl::Detail {

// Copies a string SDL allocated for the caller and frees SDL's copy; null reads as "".
std::string TakeSdlText(char* text);

}  // namespace VRA::Platform::Sdl::Detail
