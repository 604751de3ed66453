#pragma once

#include "framework/renderers/opengl/vudozi/Program.h"

#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// What a build error starts with, by the stage that failed; the driver's log follows.
struct ProgramBuildErrorPrefixes {
    std::string vertex;
    std::string fragment;
    std::string link;
};

// Compiles and links into program; returns the empty text on success, else
// the failed stage's prefix and the driver's log. Shader objects never outlive the call.
[[nodiscard]] std::string BuildRendererProgram(vudozi::Program& program, const std::string& vertexSource,
    const std::string& fragmentSource, const ProgramBuildErrorPrefixes& prefixes);

// The prefixes for a built-in program: "VRA VudoZI: the stock program '<name>' ...".
[[nodiscard]] ProgramBuildErrorPrefixes StockProgramErrorPrefixes(const char* name);

}  // namespace VRA::Internal::Renderers::VudoZI
