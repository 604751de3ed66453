#include "engine/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <stdexcept>
#include <utility>

namespace VraEngine::Graphics {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;

namespace {

constexpr float kBuilderPi = 3.14159265358979323846f;
constexpr std::uint64_t kMaxBuilderVertices = 4294967295ull;

bool Has(AttributeMask mask, VertexAttribute attribute) { return (mask & AttributeBit(attribute)) != 0; }

// Texture corners (left, bottom), (right, bottom), (right, top), (left, top)
// for quads whose corner 0 is bottom-left.
std::array<Vector2, 4> BottomUpTexCoords(const UvRect& uv)
{
    return {Vector2(uv.left, uv.bottom), Vector2(uv.right, uv.bottom), Vector2(uv.right, uv.top),
        Vector2(uv.left, uv.top)};
}

struct BoxFaceCorners {
    Vector3 normal;
    std::array<Vector3, 4> corners;
};

BoxFaceCorners CornersOfBoxFace(int face, const Vector3& lo, const Vector3& hi)
{
    switch (face) {
    case 0:
        return {Vector3::UnitZ, {Vector3(lo.X, hi.Y, hi.Z), Vector3(hi.X, hi.Y, hi.Z), Vector3(hi.X, lo.Y, hi.Z),
                                    Vector3(lo.X, lo.Y, hi.Z)}};
    case 1:
        return {-Vector3::UnitZ, {Vector3(hi.X, hi.Y, lo.Z), Vector3(lo.X, hi.Y, lo.Z), Vector3(lo.X, lo.Y, lo.Z),
                                     Vector3(hi.X, lo.Y, lo.Z)}};
    case 2:
        return {Vector3::UnitX, {Vector3(hi.X, hi.Y, hi.Z), Vector3(hi.X, hi.Y, lo.Z), Vector3(hi.X, lo.Y, lo.Z),
                                    Vector3(hi.X, lo.Y, hi.Z)}};
    case 3:
        return {-Vector3::UnitX, {Vector3(lo.X, hi.Y, lo.Z), Vector3(lo.X, hi.Y, hi.Z), Vector3(lo.X, lo.Y, hi.Z),
                                     Vector3(lo.X, lo.Y, lo.Z)}};
    case 4:
        return {Vector3::UnitY, {Vector3(lo.X, hi.Y, lo.Z), Vector3(hi.X, hi.Y, lo.Z), Vector3(hi.X, hi.Y, hi.Z),
                                    Vector3(lo.X, hi.Y, hi.Z)}};
    default:
        return {-Vector3::UnitY, {Vector3(lo.X, lo.Y, hi.Z), Vector3(hi.X, lo.Y, hi.Z), Vector3(hi.X, lo.Y, lo.Z),
                                     Vector3(lo.X, lo.Y, lo.Z)}};
    }
}

// One resize per stream and primitive: element by element, each push_back
// waits for the previous one's new size to come back from memory.
template <typename T>
void AppendCopies(std::vector<T>& stream, const T& value, std::size_t count)
{
    const T copy = value;
    const std::size_t size = stream.size();
    stream.resize(size + count);
    std::fill_n(stream.begin() + static_cast<std::ptrdiff_t>(size), count, copy);
}

}  // namespace

std::array<MeshBuilder::Vector2, 4> MeshBuilder::BoxFaceTexCoords(const UvRect& uv)
{
    return {Vector2(uv.left, uv.top), Vector2(uv.right, uv.top), Vector2(uv.right, uv.bottom),
        Vector2(uv.left, uv.bottom)};
}

MeshBuilder::MeshBuilder(AttributeMask attributes)
    : attributes_(static_cast<AttributeMask>(attributes | AttributeBit(VertexAttribute::Position)))
{
}

std::uint32_t MeshBuilder::AddVertex(const BuilderVertex& vertex)
{
    // The all-ones value is never handed out as an index.
    if (mesh_.positions.size() >= kMaxBuilderVertices) {
        throw std::length_error("MeshBuilder: 32-bit vertex index range exhausted");
    }
    mesh_.positions.push_back(vertex.Position);
    if (Has(attributes_, VertexAttribute::Normal)) {
        mesh_.normals.push_back(vertex.Normal);
    }
    if (Has(attributes_, VertexAttribute::Tangent)) {
        mesh_.tangents.push_back(vertex.Tangent);
    }
    if (Has(attributes_, VertexAttribute::Color)) {
        mesh_.colors.push_back(vertex.Color);
    }
    if (Has(attributes_, VertexAttribute::TexCoord0)) {
        mesh_.texCoords0.push_back(vertex.TexCoord0);
    }
    if (Has(attributes_, VertexAttribute::TexCoord1)) {
        mesh_.texCoords1.push_back(vertex.TexCoord1);
    }
    if (Has(attributes_, VertexAttribute::BlendIndices)) {
        mesh_.blendIndices.push_back(vertex.BlendIndices);
    }
    if (Has(attributes_, VertexAttribute::BlendWeights)) {
        mesh_.blendWeights.push_back(vertex.BlendWeights);
    }
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    const std::size_t count = mesh_.positions.size();
    if (a >= count || b >= count || c >= count) {
        throw std::out_of_range("MeshBuilder::AddTriangle: index out of range");
    }
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

BuilderVertex MeshBuilder::Vertex(const Vector3& position, const Vector3& normal, const Vector2& texCoord) const
{
    BuilderVertex vertex;
    vertex.Position = position;
    vertex.Normal = normal;
    vertex.TexCoord0 = texCoord;
    vertex.Color = color;
    return vertex;
}

std::uint32_t MeshBuilder::AddSimpleVertex(const Vector3& position, const Vector3& normal, const Vector2& texCoord)
{
    if (mesh_.positions.size() >= kMaxBuilderVertices) {
        return AddVertex(Vertex(position, normal, texCoord));
    }
    mesh_.positions.push_back(position);
    if (Has(attributes_, VertexAttribute::Normal)) {
        mesh_.normals.push_back(normal);
    }
    if (Has(attributes_, VertexAttribute::TexCoord0)) {
        mesh_.texCoords0.push_back(texCoord);
    }
    AddUnsetStreams(1);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

struct MeshBuilder::QuadBatch {
    static constexpr std::size_t kMaxQuads = 6;

    // Room for up to N values that starts unset: a box fills a few hundred
    // bytes of them, and zeroing them first cost more than the filling.
    template <typename T, std::size_t N>
    class UnsetSlots {
    public:
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

        void Set(std::size_t i, const T& value) { std::construct_at(Data() + i, value); }
        const T* Data() const { return reinterpret_cast<const T*>(storage_); }
        T* Data() { return reinterpret_cast<T*>(storage_); }
        const T& operator[](std::size_t i) const { return Data()[i]; }

    private:
        alignas(T) std::byte storage_[N * sizeof(T)];
    };

    void Add(const std::array<Vector3, 4>& corners, const Vector3& normal, const std::array<Vector2, 4>& uv,
        QuadWinding winding = QuadWinding::Front)
    {
        for (std::size_t k = 0; k < 4; ++k) {
            positions.Set(4 * quads + k, corners[k]);
            normals.Set(4 * quads + k, normal);
            texCoords.Set(4 * quads + k, uv[k]);
        }
        windings[quads++] = winding;
    }
    std::size_t Vertices() const { return 4 * quads; }

    UnsetSlots<Vector3, 4 * kMaxQuads> positions;
    UnsetSlots<Vector3, 4 * kMaxQuads> normals;
    UnsetSlots<Vector2, 4 * kMaxQuads> texCoords;
    std::array<QuadWinding, kMaxQuads> windings{};
    std::size_t quads = 0;
};

void MeshBuilder::AddQuads(const QuadBatch& batch)
{
    const std::size_t vertices = batch.Vertices();
    if (mesh_.positions.size() > kMaxBuilderVertices - vertices) {
        // Vertex by vertex, so that running out of indices stops where it always did.
        for (std::size_t q = 0; q < batch.quads; ++q) {
            const auto addCorner = [&](std::size_t k) {
                const std::size_t v = 4 * q + k;
                return AddSimpleVertex(batch.positions[v], batch.normals[v], batch.texCoords[v]);
            };
            const std::uint32_t a = addCorner(0);
            for (std::size_t k = 1; k < 4; ++k) {
                addCorner(k);
            }
            if (batch.windings[q] == QuadWinding::Front) {
                AddQuad(a, a + 1, a + 2, a + 3);
            } else {
                AddTriangle(a, a + 2, a + 1);
                AddTriangle(a, a + 3, a + 2);
            }
        }
        return;
    }
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    const auto count = static_cast<std::ptrdiff_t>(vertices);
    mesh_.positions.insert(mesh_.positions.end(), batch.positions.Data(), batch.positions.Data() + count);
    if (Has(attributes_, VertexAttribute::Normal)) {
        mesh_.normals.insert(mesh_.normals.end(), batch.normals.Data(), batch.normals.Data() + count);
    }
    if (Has(attributes_, VertexAttribute::TexCoord0)) {
        mesh_.texCoords0.insert(mesh_.texCoords0.end(), batch.texCoords.Data(), batch.texCoords.Data() + count);
    }
    AddUnsetStreams(vertices);
    std::array<std::uint32_t, 6 * QuadBatch::kMaxQuads> indices;
    for (std::size_t q = 0; q < batch.quads; ++q) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(4 * q);
        const std::array<std::uint32_t, 6> quad = batch.windings[q] == QuadWinding::Front
            ? std::array<std::uint32_t, 6>{a, a + 1, a + 2, a, a + 2, a + 3}
            : std::array<std::uint32_t, 6>{a, a + 2, a + 1, a, a + 3, a + 2};
        std::copy(quad.begin(), quad.end(), indices.begin() + static_cast<std::ptrdiff_t>(6 * q));
    }
    mesh_.indices.insert(
        mesh_.indices.end(), indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(6 * batch.quads));
}

void MeshBuilder::AddUnsetStreams(std::size_t count)
{
    if (Has(attributes_, VertexAttribute::Color)) {
        AppendCopies(mesh_.colors, color, count);
    }
    constexpr AttributeMask rarelyStored = AttributeBit(VertexAttribute::Tangent)
        | AttributeBit(VertexAttribute::TexCoord1) | AttributeBit(VertexAttribute::BlendIndices)
        | AttributeBit(VertexAttribute::BlendWeights);
    if ((attributes_ & rarelyStored) == 0) {
        return;
    }
    const BuilderVertex unset;
    if (Has(attributes_, VertexAttribute::Tangent)) {
        AppendCopies(mesh_.tangents, unset.Tangent, count);
    }
    if (Has(attributes_, VertexAttribute::TexCoord1)) {
        AppendCopies(mesh_.texCoords1, unset.TexCoord1, count);
    }
    if (Has(attributes_, VertexAttribute::BlendIndices)) {
        AppendCopies(mesh_.blendIndices, unset.BlendIndices, count);
    }
    if (Has(attributes_, VertexAttribute::BlendWeights)) {
        AppendCopies(mesh_.blendWeights, unset.BlendWeights, count);
    }
}

void MeshBuilder::AddBox(const Vector3& min, const Vector3& max, const BoxFaceStyles& styles)
{
    QuadBatch batch;
    for (int face = 0; face < 6; ++face) {
        const BoxFaceStyle& style = styles[face];
        if (style.visible) {
            const BoxFaceCorners corners = CornersOfBoxFace(face, min, max);
            batch.Add(corners.corners, corners.normal, BoxFaceTexCoords(style.uv));
        }
    }
    AddQuads(batch);
}

void MeshBuilder::AddBox(const Vector3& min, const Vector3& max)
{
    BoxFaceStyles styles;
    styles.fill(BoxFaceStyle{true, UvRect{0.0f, 0.0f, 1.0f, 1.0f}});
    AddBox(min, max, styles);
}

void MeshBuilder::AddDoubleSidedQuad(const std::array<Vector3, 4>& p, const std::array<Vector2, 4>& uv)
{
    const Vector3 n = Vector3::Normalize(Vector3::Cross(p[2] - p[0], p[1] - p[0]));
    QuadBatch batch;
    // The front side swaps the coordinates of each pair so that the picture
    // reads unmirrored from both sides.
    batch.Add(p, n, {uv[1], uv[0], uv[3], uv[2]});
    batch.Add(p, -n, uv, QuadWinding::Back);
    AddQuads(batch);
}

void MeshBuilder::AddPlate(const Vector3& c, float width, float height, PlateAxis axis, const UvRect& uv)
{
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    std::array<Vector3, 4> corners;
    switch (axis) {
    case PlateAxis::X:
        corners = {Vector3(c.X, c.Y - hh, c.Z - hw), Vector3(c.X, c.Y - hh, c.Z + hw), Vector3(c.X, c.Y + hh, c.Z + hw),
            Vector3(c.X, c.Y + hh, c.Z - hw)};
        break;
    case PlateAxis::Y:
        corners = {Vector3(c.X - hw, c.Y, c.Z + hh), Vector3(c.X + hw, c.Y, c.Z + hh), Vector3(c.X + hw, c.Y, c.Z - hh),
            Vector3(c.X - hw, c.Y, c.Z - hh)};
        break;
    default:
        corners = {Vector3(c.X - hw, c.Y - hh, c.Z), Vector3(c.X + hw, c.Y - hh, c.Z), Vector3(c.X + hw, c.Y + hh, c.Z),
            Vector3(c.X - hw, c.Y + hh, c.Z)};
        break;
    }
    AddDoubleSidedQuad(corners, BottomUpTexCoords(uv));
}

void MeshBuilder::AddCrossedPlates(const Vector3& c, float width, float height, int planes, const UvRect& uv)
{
    if (planes <= 0) {
        throw std::invalid_argument("MeshBuilder::AddCrossedPlates: planes must be at least 1");
    }
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    const float step = 180.0f / static_cast<float>(planes);
    const std::array<Vector2, 4> texCoords = BottomUpTexCoords(uv);
    for (int i = 0; i < planes; ++i) {
        const float theta = static_cast<float>(i) * step * kBuilderPi / 180.0f;
        const float co = std::cos(theta);
        const float si = std::sin(theta);
        AddDoubleSidedQuad({Vector3(c.X - co * hw, c.Y - hh, c.Z - si * hw), Vector3(c.X + co * hw, c.Y - hh, c.Z + si * hw),
                               Vector3(c.X + co * hw, c.Y + hh, c.Z + si * hw),
                               Vector3(c.X - co * hw, c.Y + hh, c.Z - si * hw)},
            texCoords);
    }
}

void MeshBuilder::AddBillboard(const Vector3& center, const Vector2& size, const Vector3& right, const Vector3& up,
    const UvRect& uv, const Vector2& origin, float rotation)
{
    const float si = std::sin(rotation);
    const float co = std::cos(rotation);
    const Vector3 n = Vector3::Normalize(Vector3::Cross(right, up));
    const std::array<Vector2, 4> unitCorners = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
    const std::array<Vector2, 4> texCoords = BottomUpTexCoords(uv);
    std::uint32_t first = 0;
    for (int k = 0; k < 4; ++k) {
        const float x = (unitCorners[k].X - origin.X) * size.X;
        const float y = (unitCorners[k].Y - origin.Y) * size.Y;
        const float rx = co * x - si * y;
        const float ry = si * x + co * y;
        const std::uint32_t index = AddSimpleVertex(center + right * rx + up * ry, n, texCoords[k]);
        if (k == 0) {
            first = index;
        }
    }
    AddTriangle(first, first + 2, first + 1);
    AddTriangle(first, first + 3, first + 2);
}

void MeshBuilder::AddGrid(const Vector3& c, float sizeX, float sizeZ, int segmentsX, int segmentsZ, float uvScale)
{
    if (segmentsX <= 0 || segmentsZ <= 0) {
        throw std::invalid_argument("MeshBuilder::AddGrid: at least one segment per axis");
    }
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int j = 0; j <= segmentsZ; ++j) {
        for (int i = 0; i <= segmentsX; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(segmentsX);
            const float t = static_cast<float>(j) / static_cast<float>(segmentsZ);
            AddSimpleVertex(Vector3(c.X + (s - 0.5f) * sizeX, c.Y, c.Z + (t - 0.5f) * sizeZ), Vector3::UnitY,
                Vector2(s * uvScale, t * uvScale));
        }
    }
    const auto columns = static_cast<std::uint32_t>(segmentsX) + 1;
    const auto v = [base, columns](int i, int j) {
        return base + static_cast<std::uint32_t>(j) * columns + static_cast<std::uint32_t>(i);
    };
    for (int j = 0; j < segmentsZ; ++j) {
        for (int i = 0; i < segmentsX; ++i) {
            AddTriangle(v(i, j), v(i + 1, j), v(i + 1, j + 1));
            AddTriangle(v(i, j), v(i + 1, j + 1), v(i, j + 1));
        }
    }
}

void MeshBuilder::AddSphere(const Vector3& c, float radius, int slices, int stacks)
{
    if (slices < 3 || stacks < 2) {
        throw std::invalid_argument("MeshBuilder::AddSphere: needs >= 3 slices and >= 2 stacks");
    }
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int j = 0; j <= stacks; ++j) {
        const float phi = static_cast<float>(j) * kBuilderPi / static_cast<float>(stacks);
        for (int i = 0; i <= slices; ++i) {
            const float theta = static_cast<float>(i) * 2.0f * kBuilderPi / static_cast<float>(slices);
            const Vector3 n(std::sin(theta) * std::sin(phi), std::cos(phi), std::cos(theta) * std::sin(phi));
            AddSimpleVertex(c + n * radius, n,
                Vector2(static_cast<float>(i) / static_cast<float>(slices),
                    static_cast<float>(j) / static_cast<float>(stacks)));
        }
    }
    const auto columns = static_cast<std::uint32_t>(slices) + 1;
    const auto v = [base, columns](int i, int j) {
        return base + static_cast<std::uint32_t>(j) * columns + static_cast<std::uint32_t>(i);
    };
    for (int j = 0; j < stacks; ++j) {
        for (int i = 0; i < slices; ++i) {
            if (j == 0) {
                AddTriangle(v(i, 0), v(i + 1, 1), v(i, 1));
            } else if (j == stacks - 1) {
                AddTriangle(v(i, j), v(i + 1, j), v(i + 1, j + 1));
            } else {
                AddTriangle(v(i, j), v(i + 1, j), v(i + 1, j + 1));
                AddTriangle(v(i, j), v(i + 1, j + 1), v(i, j + 1));
            }
        }
    }
}

void MeshBuilder::AddCylinder(const Vector3& base, float radius, float height, int slices, bool caps)
{
    if (slices < 3) {
        throw std::invalid_argument("MeshBuilder::AddCylinder: needs >= 3 slices");
    }
    const Vector3 top = base + Vector3::UnitY * height;
    const auto direction = [slices](int i) {
        const float theta = static_cast<float>(i) * 2.0f * kBuilderPi / static_cast<float>(slices);
        return Vector3(std::sin(theta), 0.0f, std::cos(theta));
    };
    const auto sideBase = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int i = 0; i <= slices; ++i) {
        const Vector3 d = direction(i);
        const float u = static_cast<float>(i) / static_cast<float>(slices);
        AddSimpleVertex(top + d * radius, d, Vector2(u, 0.0f));
        AddSimpleVertex(base + d * radius, d, Vector2(u, 1.0f));
    }
    for (int i = 0; i < slices; ++i) {
        const std::uint32_t topI = sideBase + 2 * static_cast<std::uint32_t>(i);
        const std::uint32_t topNext = topI + 2;
        AddTriangle(topI, topNext, topNext + 1);
        AddTriangle(topI, topNext + 1, topI + 1);
    }
    if (!caps) {
        return;
    }
    const auto addCap = [&](const Vector3& centre, const Vector3& normal, bool facingUp) {
        const std::uint32_t middle = AddSimpleVertex(centre, normal, Vector2(0.5f, 0.5f));
        for (int i = 0; i <= slices; ++i) {
            const Vector3 d = direction(i);
            AddSimpleVertex(centre + d * radius, normal, Vector2(0.5f + 0.5f * d.X, 0.5f - 0.5f * d.Z));
        }
        for (int i = 0; i < slices; ++i) {
            const std::uint32_t ring = middle + 1 + static_cast<std::uint32_t>(i);
            if (facingUp) {
                AddTriangle(middle, ring + 1, ring);
            } else {
                AddTriangle(middle, ring, ring + 1);
            }
        }
    };
    addCap(top, Vector3::UnitY, true);
    addCap(base, -Vector3::UnitY, false);
}

MeshData MeshBuilder::Take() { return std::exchange(mesh_, MeshData{}); }

void MeshBuilder::Reuse(MeshData storage)
{
    storage.Clear();
    mesh_ = std::move(storage);
}

}  // namespace VraEngine::Graphics
