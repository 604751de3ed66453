#include "framework/renderers/opengl/BackBufferSampleCount.h"

#include <algorithm>

namespace VRA::Internal::Renderers::VudoZI {

int BackBufferSampleCount(int requested, int maxSamples) noexcept
{
    const int wanted = std::min(requested, 4);
    if (maxSamples > 0 && maxSamples < wanted) {
        return maxSamples == 1 ? 1 : 2;
    }
    if (wanted >= 4) {
        return 4;
    }
    return wanted >= 2 ? 2 : 1;
}

}  // namespace VRA::Internal::Renderers::VudoZI
