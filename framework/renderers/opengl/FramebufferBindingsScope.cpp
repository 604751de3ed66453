#include "framework/renderers/opengl/FramebufferBindingsScope.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

namespace VRA::Internal::Renderers::VudoZI {

FramebufferBindingsScope::FramebufferBindingsScope()
{
    metagl::glGetIntegerv(metagl::GetParameter::READ_FRAMEBUFFER_BINDING, &read_);
    metagl::glGetIntegerv(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING, &draw_);
}

FramebufferBindingsScope::~FramebufferBindingsScope()
{
    metagl::glBindFramebuffer(
        metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{static_cast<unsigned>(read_)});
    metagl::glBindFramebuffer(
        metagl::FramebufferTarget::DRAW_FRAMEBUFFER, metagl::FramebufferId{static_cast<unsigned>(draw_)});
}

}  // namespace VRA::Internal::Renderers::VudoZI
