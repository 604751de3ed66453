#pragma once

#include <cstdint>

namespace VRA {

// The shader of a GLSL program a message or a query is about.
enum class ShaderStageEXT : std::uint32_t {
    Unknown = 0,
    Vertex = 1,
    Fragment = 2,
    Count = 3,
};

}  // namespace VRA
