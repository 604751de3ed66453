#include "framework/renderers/opengl/ColorOutputMaskScope.h"

#include "framework/renderers/opengl/MrtOutputScope.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>
#include <array>

namespace VRA::Internal::Renderers::VudoZI {

ColorOutputMaskScope::ColorOutputMaskScope(int boundTargetCount, std::uint32_t outputMask)
{
    const int count = std::min(boundTargetCount, 4);
    if (count <= 1) {
        return;
    }
    const std::uint32_t bound = (1u << count) - 1u;
    if ((outputMask & bound) == bound) {
        return;
    }
    std::array<metagl::DrawBuffer, 4> buffers{};
    for (int i = 0; i < count; ++i) {
        buffers[static_cast<std::size_t>(i)] = (outputMask & (1u << i)) != 0
            ? static_cast<metagl::DrawBuffer>(
                static_cast<std::uint32_t>(metagl::DrawBuffer::COLOR_ATTACHMENT0) + static_cast<std::uint32_t>(i))
            : metagl::DrawBuffer::NONE;
    }
    metagl::glDrawBuffers(count, buffers.data());
    restoreCount_ = count;
}

ColorOutputMaskScope::~ColorOutputMaskScope()
{
    if (restoreCount_ > 0) {
        MrtOutputScope::RestoreAllOutputs(restoreCount_);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
