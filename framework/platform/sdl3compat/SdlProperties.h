#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>

// SDL3's property sets, kept by this layer (SDL2 has none).
namespace VRA::Platform::Sdl {

// 0 on failure.
PropertiesID CreateProperties();
void DestroyProperties(PropertiesID properties);

bool SetPointerProperty(PropertiesID properties, const char* name, void* value);
bool SetNumberProperty(PropertiesID properties, const char* name, std::int64_t value);
bool SetBooleanProperty(PropertiesID properties, const char* name, bool value);

// The value stored under `name` when it has that type, else the default.
void* GetPointerProperty(PropertiesID properties, const char* name, void* defaultValue);
std::int64_t GetNumberProperty(PropertiesID properties, const char* name, std::int64_t defaultValue);
bool GetBooleanProperty(PropertiesID properties, const char* name, bool defaultValue);
bool HasProperty(PropertiesID properties, const char* name);

}  // namespace VRA::Platform::Sdl
