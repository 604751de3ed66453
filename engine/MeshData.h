#pragma once

#include "engine/VertexAttribute.h"
#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Color.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace VraEngine::Graphics {

// Four bone indices of one vertex, in order.
using BlendIndexQuad = std::array<std::uint8_t, 4>;

// A CPU mesh held as one array per vertex attribute plus a triangle list.
// An attribute is present when its array is non-empty; the vertex count is
// the number of positions. The arrays are public and filled directly by
// builders, so their consistency is reported by Validate, not enforced.
struct MeshData {
    using Vector2 = Microsoft::Xna::Framework::Vector2;
    using Vector3 = Microsoft::Xna::Framework::Vector3;
    using Vector4 = Microsoft::Xna::Framework::Vector4;
    using Color = Microsoft::Xna::Framework::Color;
    using Matrix = Microsoft::Xna::Framework::Matrix;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector2> texCoords0;
    std::vector<Vector2> texCoords1;
    std::vector<BlendIndexQuad> blendIndices;
    std::vector<Vector4> blendWeights;
    std::vector<std::uint32_t> indices;

    AttributeMask Attributes() const;
    void AddAttribute(VertexAttribute attribute);
    void RemoveAttribute(VertexAttribute attribute);
    void SetUniformColor(const Color& color);
    void Clear();

    Microsoft::Xna::Framework::BoundingBox Bounds() const;
    Microsoft::Xna::Framework::BoundingSphere Sphere() const;
    // Sphere() for a caller that already holds Bounds().
    Microsoft::Xna::Framework::BoundingSphere SphereAround(const Microsoft::Xna::Framework::BoundingBox& bounds) const;

    void Append(const MeshData& other);
    void Append(const MeshData& other, const Matrix& transform);
    void Transform(const Matrix& m);
    void FlipWinding();
    void FlipNormals();

    // Unnormalised; its length is twice the triangle's area.
    Vector3 FaceNormal(std::size_t triangle) const;
    void ComputeNormals();
    void ComputeTangents();
    float SignedVolume() const;

    // One line per fault, in a fixed order; empty for a well-formed mesh.
    std::vector<std::string> Validate() const;
    // Validate for a caller that already holds LargestIndex().
    std::vector<std::string> Validate(std::uint32_t largestIndex) const;
    // 0 when there are no indices.
    std::uint32_t LargestIndex() const;

private:
    std::size_t CompleteTriangleCount() const { return indices.size() / 3; }
    void SwapTriangleWinding();
};

}  // namespace VraEngine::Graphics
