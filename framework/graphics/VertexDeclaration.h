#pragma once

#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/VertexElement.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

// The layout of one vertex: its stride and ordered elements. Construction
// checks that the layout is consistent; ValidateForProfile checks it against
// a graphics profile's limits. Copies share the source's name, tag, device
// binding and dispose state.
class VertexDeclaration : public GraphicsResource {
public:
    explicit VertexDeclaration(std::initializer_list<VertexElement> elements);
    explicit VertexDeclaration(std::vector<VertexElement> elements);
    VertexDeclaration(int vertexStride, std::initializer_list<VertexElement> elements);
    VertexDeclaration(int vertexStride, std::vector<VertexElement> elements);
    VertexDeclaration(const VertexDeclaration& other);
    VertexDeclaration& operator=(const VertexDeclaration& other);

    // Stride 0 and no elements: the layout of a raw vertex buffer, whose
    // stride comes from its uploads.
    static VertexDeclaration CreateEmptyInternal();

    int getVertexStrideProperty() const { return vertexStride_; }
    const std::vector<VertexElement>& GetVertexElements() const { return elements_; }

    void ValidateForProfile(GraphicsProfile profile) const;
    void BindToDevice(GraphicsDevice& device);

    const std::string& GetTypeName() const override;

private:
    VertexDeclaration();

    int vertexStride_;
    std::vector<VertexElement> elements_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
