#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework {

// The answer of every Contains test. Point tests give only Disjoint or Contains.
enum class ContainmentType : std::int32_t {
    Disjoint = 0,
    Contains = 1,
    Intersects = 2,
};

}  // namespace Microsoft::Xna::Framework
