#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// The sprite batches begun on one device; an Immediate batch must be alone.
struct SpriteBatchNesting {
    std::uint16_t activeSpriteBatchCount = 0;
    std::uint16_t activeImmediateSpriteBatchCount = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
