#pragma once

#include "framework/graphics/IVertexType.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

class VertexPositionNormalTangentTexture : public IVertexType {
public:
    Vector3 Position{};
    Vector3 Normal{};
    Vector4 Tangent{};
    Vector2 TextureCoordinate{};

    VertexPositionNormalTangentTexture() = default;
    VertexPositionNormalTangentTexture(const Vector3& position, const Vector3& normal, const Vector4& tangent, const Vector2& textureCoordinate)
        : Position(position), Normal(normal), Tangent(tangent), TextureCoordinate(textureCoordinate)
    {
    }

    static const VertexDeclaration& getVertexDeclarationStatic();
    const VertexDeclaration& getVertexDeclarationProperty() const override;

    std::string ToString() const;
};

}  // namespace Microsoft::Xna::Framework::Graphics
