#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework {

enum class PlayerIndex : std::int32_t {
    One = 0,
    Two = 1,
    Three = 2,
    Four = 3,
};

}  // namespace Microsoft::Xna::Framework
