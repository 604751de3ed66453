#pragma once

#include <cstdint>

namespace OmbrixDravlin {

// A block position of a hub world's grid.
struct HubCell {
    std::int32_t x = 0, y = 0, z = 0;

    friend bool operator==(const HubCell&, const HubCell&) = default;
};

}  // namespace OmbrixDravlin
