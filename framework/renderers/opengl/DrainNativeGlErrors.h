#pragma once

#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// Empties the calling thread's GL error queue (at most 64 reads) into one
// line such as "InvalidValue(0x501), InvalidOperation(0x502)"; empty when
// nothing was pending.
[[nodiscard]] std::string DrainNativeGlErrors();

// The name of one GL error code; "?" for a code GL does not define.
[[nodiscard]] const char* NativeGlErrorName(unsigned code) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
