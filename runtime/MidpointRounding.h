#pragma once

#include <cstdint>

namespace System {

// How Decimal::Round treats the digits it drops.
enum class MidpointRounding : std::int32_t {
    ToEven = 0,
    AwayFromZero = 1,
    ToZero = 2,
    ToNegativeInfinity = 3,
    ToPositiveInfinity = 4,
};

}  // namespace System
