#pragma once

#include <cstdint>

namespace VraEngine::Graphics {

// The six faces of a box, in the order AddBox emits them; the opposite of
// face f is f XOR 1.
enum class BoxFace : std::uint8_t {
    PositiveZ = 0,
    NegativeZ = 1,
    PositiveX = 2,
    NegativeX = 3,
    PositiveY = 4,
    NegativeY = 5,
};

}  // namespace VraEngine::Graphics
