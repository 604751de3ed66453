#include "framework/renderers/opengl/RenderTargetDepthStorage.h"

namespace VRA::Internal::Renderers::VudoZI {

RenderTargetDepthStorage RenderTargetDepthStorageFor(int depthFormat) noexcept
{
    switch (depthFormat) {
    case 1:
        return {true, metagl::InternalFormat::DEPTH_COMPONENT16, metagl::FramebufferAttachment::DEPTH_ATTACHMENT};
    case 2:
        return {true, metagl::InternalFormat::DEPTH_COMPONENT24, metagl::FramebufferAttachment::DEPTH_ATTACHMENT};
    case 3:
        return {true, metagl::InternalFormat::DEPTH24_STENCIL8,
            metagl::FramebufferAttachment::DEPTH_STENCIL_ATTACHMENT};
    default:
        return {};
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
