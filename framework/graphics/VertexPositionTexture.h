#pragma once

#include "framework/graphics/IVertexType.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

class VertexPositionTexture : public IVertexType {
public:
    Vector3 Position{};
    Vector2 TextureCoordinate{};

    VertexPositionTexture() = default;
    VertexPositionTexture(const Vector3& position, const Vector2& textureCoordinate)
        : Position(position), TextureCoordinate(textureCoordinate)
    {
    }

    static const VertexDeclaration& getVertexDeclarationStatic();
    const VertexDeclaration& getVertexDeclarationProperty() const override;

    std::string ToString() const;
    std::int32_t GetHashCode() const;
};

}  // namespace Microsoft::Xna::Framework::Graphics
