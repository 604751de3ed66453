#pragma once

// GL shader and program objects made from GLSL text on the context's entry
// points; failures leave the GL info log in the error text.

#include "framework/shader_translator/GlState.h"

namespace VRA::Shader::Gl {

// A compiled shader object, or 0 with nothing left behind.
GLuint compileGlsl(VRASHADER_glContext* context, GLenum type, const char* source, int length);
// The linked GLSL program of the pair (either may be null), or 0.
GLuint linkGlsl(VRASHADER_glContext* context, VRASHADER_glShader* vertex, VRASHADER_glShader* pixel);

}  // namespace VRA::Shader::Gl
