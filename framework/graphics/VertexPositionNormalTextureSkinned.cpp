#include "framework/graphics/VertexPositionNormalTextureSkinned.h"

#include "framework/graphics/VertexDeclaration.h"

namespace Microsoft::Xna::Framework::Graphics {

const VertexDeclaration& VertexPositionNormalTextureSkinned::getVertexDeclarationStatic()
{
    // Kept until the process ends.
    static const VertexDeclaration* const declaration = [] {
        auto* declaration = new VertexDeclaration(52, {
        VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
        VertexElement(12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0),
        VertexElement(24, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0),
        VertexElement(32, VertexElementFormat::Vector4, VertexElementUsage::BlendWeight, 0),
        VertexElement(48, VertexElementFormat::Byte4, VertexElementUsage::BlendIndices, 0)});
        return declaration;
    }();
    return *declaration;
}

const VertexDeclaration& VertexPositionNormalTextureSkinned::getVertexDeclarationProperty() const
{
    return getVertexDeclarationStatic();
}

std::string VertexPositionNormalTextureSkinned::ToString() const
{
    return std::string("{{") + "Position:" + Position.ToString() + " Normal:" + Normal.ToString()
        + " TextureCoordinate:" + TextureCoordinate.ToString() + " BlendWeight:" + BlendWeight.ToString()
        + " BlendIndices:{" + std::to_string(BlendIndices[0]) + " " + std::to_string(BlendIndices[1]) + " "
        + std::to_string(BlendIndices[2]) + " " + std::to_string(BlendIndices[3]) + "}" + "}}";
}

}  // namespace Microsoft::Xna::Framework::Graphics
