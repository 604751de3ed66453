#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace VRA::Internal::Renderers::VudoZI {

// The depth-stencil renderbuffer of a render target by DepthFormat ordinal;
// `present` is false for None (0) and unknown values.
struct RenderTargetDepthStorage {
    bool present = false;
    metagl::InternalFormat internalFormat = metagl::InternalFormat::DEPTH24_STENCIL8;
    metagl::FramebufferAttachment attachment = metagl::FramebufferAttachment::DEPTH_STENCIL_ATTACHMENT;
};

[[nodiscard]] RenderTargetDepthStorage RenderTargetDepthStorageFor(int depthFormat) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
