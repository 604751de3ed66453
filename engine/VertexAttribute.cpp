#include "engine/VertexAttribute.h"

#include <array>

namespace VraEngine::Graphics {

std::string ToString(VertexAttribute attribute)
{
    static constexpr std::array<const char*, 8> names = {
        "Position", "Normal", "Tangent", "Color", "TexCoord0", "TexCoord1", "BlendIndices", "BlendWeights"};
    const auto index = static_cast<std::size_t>(attribute);
    return index < names.size() ? names[index] : "?";
}

}  // namespace VraEngine::Graphics
