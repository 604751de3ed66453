#pragma once

#include "framework/graphics/IVertexType.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <array>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

class VertexPositionNormalTextureSkinned : public IVertexType {
public:
    Vector3 Position{};
    Vector3 Normal{};
    Vector2 TextureCoordinate{};
    Vector4 BlendWeight{};
    std::array<std::uint8_t, 4> BlendIndices{};

    VertexPositionNormalTextureSkinned() = default;
    VertexPositionNormalTextureSkinned(const Vector3& position, const Vector3& normal, const Vector2& textureCoordinate, const Vector4& blendWeight, const std::array<std::uint8_t, 4>& blendIndices)
        : Position(position), Normal(normal), TextureCoordinate(textureCoordinate), BlendWeight(blendWeight), BlendIndices(blendIndices)
    {
    }

    static const VertexDeclaration& getVertexDeclarationStatic();
    const VertexDeclaration& getVertexDeclarationProperty() const override;

    std::string ToString() const;
};

}  // namespace Microsoft::Xna::Framework::Graphics
