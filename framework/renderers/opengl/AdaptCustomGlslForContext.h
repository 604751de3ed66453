#pragma once

#include <string>
#include <string_view>

namespace VRA::Internal::Renderers::VudoZI {

// What a desktop context accepts of GLSL ES sources.
struct DesktopGlslSupport {
    bool es30Compatibility = false;
    bool es31Compatibility = false;
    bool es32Compatibility = false;
    // Major × 100 + minor, as in "#version 450".
    int glslVersion = 330;
};

// GLSL written for ES 3.00, 3.10 or 3.20, rewritten to the desktop version
// the context takes unless it accepts the ES source as it is.
[[nodiscard]] std::string AdaptEsGlslForDesktop(const std::string& source, const DesktopGlslSupport& support);

// GL_SHADING_LANGUAGE_VERSION as a "#version" number; 330 when it does not read "<major>.<minor>".
[[nodiscard]] int GlslVersionNumber(const char* shadingLanguageVersion);

// A game's GLSL ES source as the calling thread's context takes it: unchanged
// on ES and WebGL, adapted to the context's extensions and version on desktop GL.
[[nodiscard]] std::string AdaptCustomGlslForContext(const std::string& source);

}  // namespace VRA::Internal::Renderers::VudoZI
