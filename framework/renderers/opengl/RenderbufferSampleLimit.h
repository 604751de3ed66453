#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace VRA::Internal::Renderers::VudoZI {

// The most samples a renderbuffer of this format may have; 0 when the context
// names none. Asks the format itself where the context can answer that
// (desktop 4.2, GL_ARB_internalformat_query, OpenGL ES 3.0), else the
// context-wide GL_MAX_SAMPLES. Drains the GL errors the query left (at most 8).
[[nodiscard]] int MaxRenderbufferSamples(metagl::InternalFormat format);

}  // namespace VRA::Internal::Renderers::VudoZI
