#pragma once

#include <cstdint>

namespace OmbrixDravlin::Worlds {

struct BlockPosition {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t z = 0;

    friend bool operator==(const BlockPosition&, const BlockPosition&) = default;
};

}  // namespace OmbrixDravlin::Worlds
