#pragma once

#include <cstdint>

namespace vudozi {

// The API family of a device's context; numbered apart from metagl's ContextApi.
enum class Api : std::int32_t {
    Unspecified = 0,
    OpenGL = 1,
    OpenGLES = 2,
    WebGL = 3,
};

}  // namespace vudozi
