#pragma once

#include "framework/graphics/IVertexType.h"
#include "framework/math/Color.h"
#include "framework/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

class VertexPositionColor : public IVertexType {
public:
    Vector3 Position{};
    Microsoft::Xna::Framework::Color Color{};

    VertexPositionColor() = default;
    VertexPositionColor(const Vector3& position, const Microsoft::Xna::Framework::Color& color)
        : Position(position), Color(color)
    {
    }

    static const VertexDeclaration& getVertexDeclarationStatic();
    const VertexDeclaration& getVertexDeclarationProperty() const override;

    std::string ToString() const;
    std::int32_t GetHashCode() const;
};

}  // namespace Microsoft::Xna::Framework::Graphics
