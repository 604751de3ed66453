#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <string_view>

namespace metagl {

// A fixed name per completeness result, "?" for any other value (0 included).
[[nodiscard]] std::string_view to_string(FramebufferStatus status) noexcept;

}  // namespace metagl
