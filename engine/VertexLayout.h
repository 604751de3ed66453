#pragma once

#include "engine/InterleavedVertices.h"
#include "engine/MeshData.h"
#include "engine/MissingAttributePolicy.h"
#include "engine/VertexAttribute.h"
#include "engine/VertexLayoutElement.h"
#include "framework/graphics/VertexDeclaration.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VraEngine::Graphics {

// An ordered list of vertex elements, validated once, with its offsets,
// stride and the framework declaration that draws with it. Immutable;
// copies share the declaration.
class VertexLayout {
public:
    // Throws std::invalid_argument on a list that cannot make a vertex.
    VertexLayout(std::string name, std::vector<VertexLayoutElement> elements);

    const std::string& Name() const { return name_; }
    const std::vector<VertexLayoutElement>& Elements() const { return elements_; }
    const std::vector<std::int32_t>& Offsets() const { return offsets_; }
    std::int32_t Stride() const { return stride_; }
    AttributeMask Attributes() const { return attributes_; }
    const Microsoft::Xna::Framework::Graphics::VertexDeclaration& Declaration() const { return *declaration_; }
    std::shared_ptr<const Microsoft::Xna::Framework::Graphics::VertexDeclaration> SharedDeclaration() const
    {
        return declaration_;
    }

    static const VertexLayout& PositionColor();
    static const VertexLayout& PositionTexture();
    static const VertexLayout& PositionColorTexture();
    static const VertexLayout& PositionNormalTexture();
    static const VertexLayout& PositionNormalColorTexture();
    static const VertexLayout& PositionNormalDualTexture();
    static const VertexLayout& PositionNormalTangentTexture();
    static const VertexLayout& PositionNormalTextureSkinned();
    static const VertexLayout& PositionNormalTangentTextureSkinned();

private:
    std::string name_;
    std::vector<VertexLayoutElement> elements_;
    std::vector<std::int32_t> offsets_;
    std::int32_t stride_ = 0;
    AttributeMask attributes_ = 0;
    std::shared_ptr<const Microsoft::Xna::Framework::Graphics::VertexDeclaration> declaration_;
};

VertexLayout MakeLayout(std::string name, std::vector<VertexLayoutElement> elements);

// Packs the mesh's streams into the layout's vertex bytes.
InterleavedVertices Interleave(const MeshData& mesh, const VertexLayout& layout, MissingAttributePolicy policy);

// Names of the attributes in the mask, in attribute order, joined by ", ".
std::string Describe(AttributeMask mask);

}  // namespace VraEngine::Graphics
