#pragma once

#include <cstdint>

namespace OmbrixDravlin {

// The rule family a block type belongs to.
enum class HazardKind : std::uint8_t {
    None = 0,
    Lava = 1,
    DeadlyFloor = 2,
    Crusher = 3,
    SawBlade = 4,
    Lightning = 5,
    Pulse = 6,
    Fan = 7,
};

} // namespace OmbrixDravlin
