#pragma once

#include "framework/renderers/opengl/metagl/GlTypes.h"

namespace VRA::Internal::Renderers::VudoZI {

// Puts back the read and draw framebuffer bindings of its start when the
// scope ends, also while an exception unwinds.
class FramebufferBindingsScope {
public:
    FramebufferBindingsScope();
    ~FramebufferBindingsScope();
    FramebufferBindingsScope(const FramebufferBindingsScope&) = delete;
    FramebufferBindingsScope& operator=(const FramebufferBindingsScope&) = delete;

private:
    metagl::GLint read_ = 0;
    metagl::GLint draw_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
