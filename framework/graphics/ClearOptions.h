#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// Which buffers a clear touches; a bit set.
enum class ClearOptions : std::int32_t {
    Target = 1,
    DepthBuffer = 2,
    Stencil = 4,
};

constexpr ClearOptions operator|(ClearOptions a, ClearOptions b)
{
    return static_cast<ClearOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasClearOption(ClearOptions options, ClearOptions option)
{
    return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(option)) != 0;
}

}  // namespace Microsoft::Xna::Framework::Graphics
