#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// The test a depth or stencil value must pass.
enum class CompareFunction : std::int32_t {
    Always = 0,
    Never = 1,
    Less = 2,
    LessEqual = 3,
    Equal = 4,
    GreaterEqual = 5,
    Greater = 6,
    NotEqual = 7,
};

}  // namespace Microsoft::Xna::Framework::Graphics
