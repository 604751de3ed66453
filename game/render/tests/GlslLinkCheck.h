#pragma once

#include <string>

namespace OmbrixDravlin::RenderTest {

// Compiles and links a vertex and a fragment text with glslangValidator,
// killing it after the time-out. Empty when both stages compile and link;
// otherwise the validator's log or the reason it could not run.
std::string GlslLinkErrors(const std::string& vertex, const std::string& fragment, int timeoutSeconds = 30);

} // namespace OmbrixDravlin::RenderTest
