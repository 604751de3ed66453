#pragma once

#include "framework/graphics/IVertexType.h"
#include "framework/math/Color.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

class VertexPositionColorTexture : public IVertexType {
public:
    Vector3 Position{};
    Microsoft::Xna::Framework::Color Color{};
    Vector2 TextureCoordinate{};

    VertexPositionColorTexture() = default;
    VertexPositionColorTexture(const Vector3& position, const Microsoft::Xna::Framework::Color& color, const Vector2& textureCoordinate)
        : Position(position), Color(color), TextureCoordinate(textureCoordinate)
    {
    }

    static const VertexDeclaration& getVertexDeclarationStatic();
    const VertexDeclaration& getVertexDeclarationProperty() const override;

    std::string ToString() const;
    std::int32_t GetHashCode() const;
};

}  // namespace Microsoft::Xna::Framework::Graphics
