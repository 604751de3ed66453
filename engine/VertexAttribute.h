#pragma once

#include <cstdint>
#include <string>

namespace VraEngine::Graphics {

// One stream of a mesh; the value is also the bit position in an AttributeMask.
enum class VertexAttribute : std::uint8_t {
    Position = 0,
    Normal = 1,
    Tangent = 2,
    Color = 3,
    TexCoord0 = 4,
    TexCoord1 = 5,
    BlendIndices = 6,
    BlendWeights = 7,
};

using AttributeMask = std::uint8_t;

constexpr AttributeMask AttributeBit(VertexAttribute attribute)
{
    return static_cast<AttributeMask>(1u << static_cast<unsigned>(attribute));
}

// The attribute's name, or "?" for a value outside the enumeration.
std::string ToString(VertexAttribute attribute);

}  // namespace VraEngine::Graphics
