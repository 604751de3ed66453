#include "framework/graphics/VertexElementFormat.h"

#include <array>

namespace Microsoft::Xna::Framework::Graphics {

int VertexElementFormatSize(VertexElementFormat format)
{
    static constexpr std::array<int, 12> sizes = {4, 8, 12, 16, 4, 4, 4, 8, 4, 8, 4, 8};
    const auto index = static_cast<std::uint32_t>(format);
    return index < sizes.size() ? sizes[index] : 0;
}

}  // namespace Microsoft::Xna::Framework::Graphics
