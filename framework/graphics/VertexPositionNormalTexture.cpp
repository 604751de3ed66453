#include "framework/graphics/VertexPositionNormalTexture.h"

#include "framework/graphics/StockVertexHash.h"
#include "framework/graphics/VertexDeclaration.h"

namespace Microsoft::Xna::Framework::Graphics {

const VertexDeclaration& VertexPositionNormalTexture::getVertexDeclarationStatic()
{
    // Kept until the process ends.
    static const VertexDeclaration* const declaration = [] {
        auto* declaration = new VertexDeclaration(32, {
        VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
        VertexElement(12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0),
        VertexElement(24, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0)});
        declaration->setNameProperty("VertexPositionNormalTexture.VertexDeclaration");
        return declaration;
    }();
    return *declaration;
}

const VertexDeclaration& VertexPositionNormalTexture::getVertexDeclarationProperty() const
{
    return getVertexDeclarationStatic();
}

std::string VertexPositionNormalTexture::ToString() const
{
    return std::string("{") + "Position:" + Position.ToString() + " Normal:" + Normal.ToString()
        + " TextureCoordinate:" + TextureCoordinate.ToString() + "}";
}

std::int32_t VertexPositionNormalTexture::GetHashCode() const
{
    return VRA::Internal::Graphics::StockVertexHash().Add(Position).Add(Normal).Add(TextureCoordinate).Result();
}

}  // namespace Microsoft::Xna::Framework::Graphics
