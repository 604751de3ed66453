#pragma once

#include "engine/BoxFaceStyle.h"
#include "engine/BuilderVertex.h"
#include "engine/MeshData.h"
#include "engine/PlateAxis.h"
#include "engine/UvRect.h"
#include "engine/VertexAttribute.h"
#include "framework/math/Color.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace VraEngine::Graphics {

// Assembles a MeshData from vertices, triangles and primitives. Every
// primitive adds its own vertices, front faces clockwise seen from outside,
// and quads split as (0, 1, 2), (0, 2, 3); the terrain relies on the exact
// corner order and texture layout of each primitive.
class MeshBuilder {
public:
    using Vector2 = Microsoft::Xna::Framework::Vector2;
    using Vector3 = Microsoft::Xna::Framework::Vector3;

    explicit MeshBuilder(AttributeMask attributes);

    AttributeMask Attributes() const { return attributes_; }
    const MeshData& Mesh() const { return mesh_; }
    // For a caller that rewrites values in place; the stream lengths must stay as they are.
    MeshData& EditMesh() { return mesh_; }

    std::uint32_t AddVertex(const BuilderVertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    BuilderVertex Vertex(const Vector3& position, const Vector3& normal, const Vector2& texCoord) const;

    // The texture corners AddBox gives the four vertices of each face.
    static std::array<Vector2, 4> BoxFaceTexCoords(const UvRect& uv);
    void AddBox(const Vector3& min, const Vector3& max, const BoxFaceStyles& styles);
    void AddBox(const Vector3& min, const Vector3& max);
    void AddDoubleSidedQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& texCoords);
    void AddPlate(const Vector3& center, float width, float height, PlateAxis axis, const UvRect& uv);
    void AddCrossedPlates(const Vector3& center, float width, float height, int planes, const UvRect& uv);
    void AddBillboard(const Vector3& center, const Vector2& size, const Vector3& right, const Vector3& up,
        const UvRect& uv, const Vector2& origin, float rotation);
    void AddGrid(const Vector3& center, float sizeX, float sizeZ, int segmentsX, int segmentsZ, float uvScale);
    void AddSphere(const Vector3& center, float radius, int slices, int stacks);
    void AddCylinder(const Vector3& base, float radius, float height, int slices, bool caps);

    // Moves the mesh out; the mask and colour stay for the next mesh.
    MeshData Take();
    // Empties the mesh but keeps its storage, for a builder used again and again.
    void Clear() { mesh_.Clear(); }
    // Starts the next mesh in `storage`, emptied: a builder fed with meshes
    // that were used up does not grow its streams from nothing each time.
    void Reuse(MeshData storage);

    Microsoft::Xna::Framework::Color color{255, 255, 255, 255};

private:
    enum class QuadWinding { Front, Back };
    // Up to six quads gathered on the stack, so that each stream grows once per primitive.
    struct QuadBatch;

    std::uint32_t AddSimpleVertex(const Vector3& position, const Vector3& normal, const Vector2& texCoord);
    void AddQuads(const QuadBatch& batch);
    // The streams that simple vertices leave at the builder's colour and the BuilderVertex defaults.
    void AddUnsetStreams(std::size_t count);

    AttributeMask attributes_;
    MeshData mesh_;
};

}  // namespace VraEngine::Graphics
