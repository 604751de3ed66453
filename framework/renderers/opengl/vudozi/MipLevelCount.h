#pragma once

namespace vudozi {

// Levels of a full mip chain: 1 plus the halvings until both sides are 1;
// 1 for sizes below 1.
[[nodiscard]] int full_mip_level_count(int width, int height) noexcept;

}  // namespace vudozi
