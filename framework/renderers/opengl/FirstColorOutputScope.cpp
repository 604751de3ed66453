#include "framework/renderers/opengl/FirstColorOutputScope.h"

#include "framework/renderers/opengl/MrtOutputScope.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>
#include <array>

namespace VRA::Internal::Renderers::VudoZI {

FirstColorOutputScope::FirstColorOutputScope(int boundTargetCount)
{
    const int count = std::min(boundTargetCount, 4);
    if (count <= 1) {
        return;
    }
    std::array<metagl::DrawBuffer, 4> buffers{};
    buffers.fill(metagl::DrawBuffer::NONE);
    buffers[0] = metagl::DrawBuffer::COLOR_ATTACHMENT0;
    metagl::glDrawBuffers(count, buffers.data());
    restoreCount_ = count;
}

FirstColorOutputScope::~FirstColorOutputScope()
{
    if (restoreCount_ > 0) {
        MrtOutputScope::RestoreAllOutputs(restoreCount_);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
