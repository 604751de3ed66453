#pragma once

#include <cstdint>

namespace vudozi {

enum class ClearFlags : std::uint32_t {
    None = 0,
    Color = 1,
    Depth = 2,
    Stencil = 4,
};

constexpr ClearFlags operator|(ClearFlags a, ClearFlags b) noexcept
{
    return static_cast<ClearFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool has_flag(ClearFlags flags, ClearFlags flag) noexcept
{
    return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(flag)) != 0;
}

}  // namespace vudozi
