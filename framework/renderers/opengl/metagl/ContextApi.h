#pragma once

#include <cstdint>

namespace metagl {

// The values are part of the interface: the device layer maps them to its own.
enum class ContextApi : std::uint8_t {
    None = 0,
    OpenGLES = 1,
    WebGL = 2,
    DesktopOpenGL = 3,
};

}  // namespace metagl
