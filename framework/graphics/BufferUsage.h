#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class BufferUsage : std::int32_t {
    None = 0,
    WriteOnly = 1,
};

}  // namespace Microsoft::Xna::Framework::Graphics
