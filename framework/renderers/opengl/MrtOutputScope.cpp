#include "framework/renderers/opengl/MrtOutputScope.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

MrtOutputScope::MrtOutputScope(int outputCount) noexcept : outputCount_(outputCount) {}

MrtOutputScope::~MrtOutputScope()
{
    RestoreAllOutputs(outputCount_);
}

void MrtOutputScope::RestoreAllOutputs(int outputCount)
{
    const int count = std::clamp(outputCount, 0, 4);
    if (count == 0) {
        return;
    }
    std::array<metagl::DrawBuffer, 4> buffers{};
    for (int i = 0; i < count; ++i) {
        buffers[static_cast<std::size_t>(i)] = static_cast<metagl::DrawBuffer>(
            static_cast<std::uint32_t>(metagl::DrawBuffer::COLOR_ATTACHMENT0) + static_cast<std::uint32_t>(i));
    }
    metagl::glDrawBuffers(count, buffers.data());
}

}  // namespace VRA::Internal::Renderers::VudoZI
