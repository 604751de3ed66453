#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class RenderTargetUsage : std::int32_t {
    DiscardContents = 0,
    PreserveContents = 1,
    PlatformContents = 2,
};

}  // namespace Microsoft::Xna::Framework::Graphics
