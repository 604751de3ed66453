#pragma once

namespace Microsoft::Xna::Framework::Graphics {

class VertexDeclaration;

// A vertex structure that knows its GPU layout.
class IVertexType {
public:
    virtual ~IVertexType() = default;

    virtual const VertexDeclaration& getVertexDeclarationProperty() const = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
