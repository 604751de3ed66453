#include "framework/renderers/opengl/VertexAttributeFormat.h"

#include "runtime/NotSupportedException.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {

VertexAttributeFormat GlFormatOf(Microsoft::Xna::Framework::Graphics::VertexElementFormat format)
{
    using metagl::DataType;
    static constexpr std::array<VertexAttributeFormat, 12> formats{{
        {1, DataType::FLOAT, false},
        {2, DataType::FLOAT, false},
        {3, DataType::FLOAT, false},
        {4, DataType::FLOAT, false},
        {4, DataType::UNSIGNED_BYTE, true},
        {4, DataType::UNSIGNED_BYTE, false},
        {2, DataType::SHORT, false},
        {4, DataType::SHORT, false},
        {2, DataType::SHORT, true},
        {4, DataType::SHORT, true},
        {2, DataType::HALF_FLOAT, false},
        {4, DataType::HALF_FLOAT, false},
    }};
    const auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(format));
    if (index >= formats.size()) {
        throw System::NotSupportedException("VudoZI: the VertexDeclaration contains an unknown VertexElementFormat.");
    }
    return formats[index];
}

}  // namespace VRA::Internal::Renderers::VudoZI
