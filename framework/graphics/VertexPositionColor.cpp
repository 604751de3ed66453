#include "framework/graphics/VertexPositionColor.h"

#include "framework/graphics/StockVertexHash.h"
#include "framework/graphics/VertexDeclaration.h"

namespace Microsoft::Xna::Framework::Graphics {

const VertexDeclaration& VertexPositionColor::getVertexDeclarationStatic()
{
    // Kept until the process ends.
    static const VertexDeclaration* const declaration = [] {
        auto* declaration = new VertexDeclaration(16, {
        VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
        VertexElement(12, VertexElementFormat::Color, VertexElementUsage::Color, 0)});
        declaration->setNameProperty("VertexPositionColor.VertexDeclaration");
        return declaration;
    }();
    return *declaration;
}

const VertexDeclaration& VertexPositionColor::getVertexDeclarationProperty() const
{
    return getVertexDeclarationStatic();
}

std::string VertexPositionColor::ToString() const
{
    return std::string("{") + "Position:" + Position.ToString() + " Color:" + Color.ToString() + "}";
}

std::int32_t VertexPositionColor::GetHashCode() const
{
    return VRA::Internal::Graphics::StockVertexHash().Add(Position).Add(Color).Result();
}

}  // namespace Microsoft::Xna::Framework::Graphics
