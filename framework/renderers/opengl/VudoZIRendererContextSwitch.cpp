#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/EnsureCallingThreadContext.h"

namespace VRA::Internal::Renderers::VudoZI {

void VudoZIRenderer::TakeContextIfElsewhere() const
{
    const VudoZIPlatformContext& context = *platformContext_;
    if (context.contextHandle == nullptr || context.platform.GetCurrentBinding().context == context.contextHandle) {
        return;
    }
    EnsureCallingThreadContext(context);
    registry_->program_in_use().forget();
}

}  // namespace VRA::Internal::Renderers::VudoZI
