#include "framework/graphics/VertexPositionTexture.h"

#include "framework/graphics/StockVertexHash.h"
#include "framework/graphics/VertexDeclaration.h"

namespace Microsoft::Xna::Framework::Graphics {

const VertexDeclaration& VertexPositionTexture::getVertexDeclarationStatic()
{
    // Kept until the process ends.
    static const VertexDeclaration* const declaration = [] {
        auto* declaration = new VertexDeclaration(20, {
        VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
        VertexElement(12, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0)});
        declaration->setNameProperty("VertexPositionTexture.VertexDeclaration");
        return declaration;
    }();
    return *declaration;
}

const VertexDeclaration& VertexPositionTexture::getVertexDeclarationProperty() const
{
    return getVertexDeclarationStatic();
}

std::string VertexPositionTexture::ToString() const
{
    return std::string("{") + "Position:" + Position.ToString() + " TextureCoordinate:"
        + TextureCoordinate.ToString() + "}";
}

std::int32_t VertexPositionTexture::GetHashCode() const
{
    return VRA::Internal::Graphics::StockVertexHash().Add(Position).Add(TextureCoordinate).Result();
}

}  // namespace Microsoft::Xna::Framework::Graphics
