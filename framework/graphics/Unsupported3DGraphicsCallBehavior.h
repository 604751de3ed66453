#pragma once

#include <cstdint>

namespace VRA {

// What a renderer does with a 3D call it cannot carry out. Every value other
// than WarnAndStub throws.
enum class Unsupported3DGraphicsCallBehavior : std::int32_t {
    Throw = 0,
    WarnAndStub = 1,
};

}  // namespace VRA
