#pragma once

#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// Built-in GLSL ES 3.00 as the calling thread's context takes it: desktop GL
// gets "#version 330 core"; ES contexts get the source unchanged.
[[nodiscard]] std::string AdaptGlslEs300ForActiveProfile(const std::string& source);

}  // namespace VRA::Internal::Renderers::VudoZI
