#pragma once

// Entry points desktop GL gained only in 4.2: a context below that offers
// them only through their extension, whatever address the driver hands out.
namespace vudozi {

// glTexStorage2D and glTexStorage3D: desktop 4.2 or GL_ARB_texture_storage; OpenGL ES and WebGL 3.0.
[[nodiscard]] bool supports_texture_storage();
// glGetInternalformativ: desktop 4.2 or GL_ARB_internalformat_query; OpenGL ES and WebGL 3.0.
[[nodiscard]] bool supports_internalformat_query();

}  // namespace vudozi
