#pragma once

#include "framework/renderers/opengl/vudozi/Program.h"

#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// Compiles and links a built-in program into program; returns the empty text
// on success, else what failed with the driver's log. Shader objects never outlive the call.
[[nodiscard]] std::string BuildRendererProgram(
    vudozi::Program& program, const std::string& vertexSource, const std::string& fragmentSource, const char* name);

}  // namespace VRA::Internal::Renderers::VudoZI
