#pragma once

#include "framework/graphics/SetDataOptions.h"

#include <cstdint>
#include <string>

// Argument checks and byte arithmetic shared by the vertex and index buffers'
// uploads and readbacks. Every product is checked in 64 bits.
namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::SetDataOptions;

inline constexpr const char* kBufferInUseMessage =
    "You may not call SetData on a resource while it is actively set on the GraphicsDevice. Unset it from the "
    "device before calling SetData.";

// The part of a type name after its last '.'.
std::string DisposedObjectName(const std::string& typeName);

std::uint64_t CheckedByteCount(int count, std::uint64_t elementSize, const char* name);
std::uint64_t CheckedByteOffset(int startIndex, std::uint64_t elementSize);
void ValidatePositiveElementCount(int count);
void ThrowIfNullData(const void* data);
void ThrowIfWriteOnly(bool writeOnly);
[[noreturn]] void ThrowArrayWrongSize();
[[noreturn]] void ThrowBufferInUse();

// Discard when bit 0 is set, else NoOverwrite when bit 1 is set, else None.
SetDataOptions NormaliseSetDataOptions(SetDataOptions options);
// Whether an upload may replace a buffer that is bound on the device.
bool LiftsInUseRule(SetDataOptions options, bool withOptions);

}  // namespace VRA::Internal::Graphics
