#pragma once

#include "framework/graphics/IVertexType.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

class VertexPositionNormalTexture : public IVertexType {
public:
    Vector3 Position{};
    Vector3 Normal{};
    Vector2 TextureCoordinate{};

    VertexPositionNormalTexture() = default;
    VertexPositionNormalTexture(const Vector3& position, const Vector3& normal, const Vector2& textureCoordinate)
        : Position(position), Normal(normal), TextureCoordinate(textureCoordinate)
    {
    }

    static const VertexDeclaration& getVertexDeclarationStatic();
    const VertexDeclaration& getVertexDeclarationProperty() const override;

    std::string ToString() const;
    std::int32_t GetHashCode() const;
};

}  // namespace Microsoft::Xna::Framework::Graphics
