#pragma once

#include "framework/renderers/opengl/GlProfile.h"

namespace VRA::Internal::Renderers::VudoZI {

// The dialect the calling thread's renderer context talks; OpenGL 3.3 core
// until a renderer binds its context on the thread.
[[nodiscard]] GlProfile ActiveGlProfile() noexcept;
void SetActiveGlProfile(GlProfile profile) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
