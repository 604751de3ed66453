#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers {

// The write masks of render targets 0 to 3 and the multisample mask.
struct BlendWriteState {
    std::int32_t ColorWriteChannels = 0;
    std::int32_t ColorWriteChannels1 = 0;
    std::int32_t ColorWriteChannels2 = 0;
    std::int32_t ColorWriteChannels3 = 0;
    std::int32_t MultiSampleMask = 0;
};

}  // namespace VRA::Internal::Renderers
