#pragma once

#include "framework/platform/Sdl3Window.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VRA::Platform::Sdl3::Detail {

// Wraps a window of the operating system's window system. A window SDL already
// knows is wrapped as it is; a foreign one is imported into SDL once and shared
// by every wrapper, the last of which destroys the import.
// Must be called with the SDL global state lock held.
std::unique_ptr<Sdl3Window> AdoptNativeWindow(std::uint64_t handle);

}  // namespace VRA::Platform::Sdl3::Detail

namespace VRA::Platform::Sdl3::Detail {

// How a foreign handle is imported under a video driver: the property naming it,
// or why it cannot be.
struct NativeImportPlan {
    const char* property = nullptr;
    bool isNumber = false;
    std::string refusal;
};

NativeImportPlan PlanNativeImport(const std::string& driver, std::uint64_t handle);

}  // namespace VRA::Platform::Sdl3::Detail
