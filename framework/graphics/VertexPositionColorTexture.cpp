#include "framework/graphics/VertexPositionColorTexture.h"

#include "framework/graphics/StockVertexHash.h"
#include "framework/graphics/VertexDeclaration.h"

namespace Microsoft::Xna::Framework::Graphics {

const VertexDeclaration& VertexPositionColorTexture::getVertexDeclarationStatic()
{
    // Kept until the process ends.
    static const VertexDeclaration* const declaration = [] {
        auto* declaration = new VertexDeclaration(24, {
        VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
        VertexElement(12, VertexElementFormat::Color, VertexElementUsage::Color, 0),
        VertexElement(16, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0)});
        declaration->setNameProperty("VertexPositionColorTexture.VertexDeclaration");
        return declaration;
    }();
    return *declaration;
}

const VertexDeclaration& VertexPositionColorTexture::getVertexDeclarationProperty() const
{
    return getVertexDeclarationStatic();
}

std::string VertexPositionColorTexture::ToString() const
{
    return std::string("{") + "Position:" + Position.ToString() + " Color:" + Color.ToString()
        + " TextureCoordinate:" + TextureCoordinate.ToString() + "}";
}

std::int32_t VertexPositionColorTexture::GetHashCode() const
{
    return VRA::Internal::Graphics::StockVertexHash().Add(Position).Add(Color).Add(TextureCoordinate).Result();
}

}  // namespace Microsoft::Xna::Framework::Graphics
