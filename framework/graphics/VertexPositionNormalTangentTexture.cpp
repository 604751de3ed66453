#include "framework/graphics/VertexPositionNormalTangentTexture.h"

#include "framework/graphics/VertexDeclaration.h"

namespace Microsoft::Xna::Framework::Graphics {

const VertexDeclaration& VertexPositionNormalTangentTexture::getVertexDeclarationStatic()
{
    // Kept until the process ends.
    static const VertexDeclaration* const declaration = [] {
        auto* declaration = new VertexDeclaration(48, {
        VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
        VertexElement(12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0),
        VertexElement(24, VertexElementFormat::Vector4, VertexElementUsage::Tangent, 0),
        VertexElement(40, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0)});
        return declaration;
    }();
    return *declaration;
}

const VertexDeclaration& VertexPositionNormalTangentTexture::getVertexDeclarationProperty() const
{
    return getVertexDeclarationStatic();
}

std::string VertexPositionNormalTangentTexture::ToString() const
{
    return std::string("{{") + "Position:" + Position.ToString() + " Normal:" + Normal.ToString() + " Tangent:"
        + Tangent.ToString() + " TextureCoordinate:" + TextureCoordinate.ToString() + "}}";
}

}  // namespace Microsoft::Xna::Framework::Graphics
