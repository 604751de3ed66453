#pragma once

#include "framework/renderers/opengl/metagl/StrongIds.h"

namespace metagl {

inline constexpr GLenum kTexture0Token = 0x84C0;

// GL names texture units by token: GL_TEXTURE0 plus the unit number.
[[nodiscard]] constexpr TextureUnit texture_unit(GLuint index) noexcept
{
    return TextureUnit{kTexture0Token + index};
}

}  // namespace metagl
