#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// The sprite sheet an icon belongs to; 0 names none.
enum class ObjectTextureSource : std::uint8_t {
    None = 0,
    Element = 1,
    ObjectM = 2,
    Explo = 3,
    Mirvo = 4,
    Mirvo1 = 5,
};

} // namespace OmbrixDravlin::Game
