#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/VudoZIOcclusionQueryRenderer.h"

namespace VRA::Internal::Renderers::VudoZI {

std::unique_ptr<IOcclusionQueryRenderer> VudoZIRenderer::CreateOcclusionQuery()
{
    EnsureCallingThreadContext(*platformContext_);
    return std::make_unique<VudoZIOcclusionQueryRenderer>(registry_);
}

}  // namespace VRA::Internal::Renderers::VudoZI
