#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

// The GL dialect a renderer talks; numbered like GraphicsRendererType.
enum class GlProfile : std::int32_t {
    OpenGLES30 = 0,
    OpenGL33Core = 1,
    WebGL2 = 2,
};

}  // namespace VRA::Internal::Renderers::VudoZI
