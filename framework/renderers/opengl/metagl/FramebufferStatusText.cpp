#include "framework/renderers/opengl/metagl/FramebufferStatusText.h"

namespace metagl {

std::string_view to_string(FramebufferStatus status) noexcept
{
    switch (status) {
    case FramebufferStatus::FRAMEBUFFER_COMPLETE:
        return "Complete";
    case FramebufferStatus::FRAMEBUFFER_UNDEFINED:
        return "Undefined";
    case FramebufferStatus::FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
        return "IncompleteAttachment";
    case FramebufferStatus::FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
        return "IncompleteMissingAttachment";
    case FramebufferStatus::FRAMEBUFFER_UNSUPPORTED:
        return "Unsupported";
    case FramebufferStatus::FRAMEBUFFER_INCOMPLETE_DIMENSIONS:
        return "IncompleteDimensions";
    case FramebufferStatus::FRAMEBUFFER_INCOMPLETE_MULTISAMPLE:
        return "IncompleteMultisample";
    case FramebufferStatus::FRAMEBUFFER_INCOMPLETE_LAYER_TARGETS:
        return "IncompleteLayerTargets";
    }
    return "?";
}

}  // namespace metagl
