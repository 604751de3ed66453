#include "engine/MeshData.h"

#include "engine/Finite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace VraEngine::Graphics {

using Microsoft::Xna::Framework::BoundingBox;
using Microsoft::Xna::Framework::BoundingSphere;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Vector4;

namespace {

constexpr std::uint64_t kMaxMeshVertices = 4294967295ull;

Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback)
{
    const float lengthSquared = v.LengthSquared();
    if (lengthSquared > 1e-20f && IsFinite(lengthSquared)) {
        return v / std::sqrt(lengthSquared);
    }
    return fallback;
}

constexpr std::size_t kBoundsLanes = 4;

// Minimum and maximum of each coordinate in four interleaved runs, for the
// vector units. Vector3::Min keeps the later of two equal values, so the
// runs agree with one pass over the stream unless a result is zero (+0 and
// -0 compare equal) or a coordinate is NaN (which it passes on to the next
// one); then there is no answer and the caller takes the single pass.
std::optional<BoundingBox> LaneBounds(const std::vector<Vector3>& positions)
{
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
    constexpr std::size_t width = 3 * kBoundsLanes;
    const auto* values = reinterpret_cast<const float*>(positions.data());
    float low[width];
    float high[width];
    // x - x is zero, except for NaN and the infinities, where it is NaN.
    float unordered[width] = {};
    for (std::size_t k = 0; k < width; ++k) {
        low[k] = values[k % 3];
        high[k] = values[k % 3];
    }
    const std::size_t blocks = positions.size() / kBoundsLanes;
    for (std::size_t b = 0; b < blocks; ++b) {
        const float* block = values + b * width;
        for (std::size_t k = 0; k < width; ++k) {
            low[k] = low[k] < block[k] ? low[k] : block[k];
            high[k] = high[k] > block[k] ? high[k] : block[k];
            unordered[k] += block[k] - block[k];
        }
    }
    float anyUnordered = 0.0f;
    Vector3 lo = positions.front();
    Vector3 hi = positions.front();
    for (std::size_t k = 0; k < width; k += 3) {
        lo = Vector3::Min(lo, Vector3(low[k], low[k + 1], low[k + 2]));
        hi = Vector3::Max(hi, Vector3(high[k], high[k + 1], high[k + 2]));
        anyUnordered += unordered[k] + unordered[k + 1] + unordered[k + 2];
    }
    for (std::size_t i = blocks * kBoundsLanes; i < positions.size(); ++i) {
        const Vector3& p = positions[i];
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
        anyUnordered += (p.X - p.X) + (p.Y - p.Y) + (p.Z - p.Z);
    }
    const auto zero = [](const Vector3& v) { return v.X == 0.0f || v.Y == 0.0f || v.Z == 0.0f; };
    if (anyUnordered != 0.0f || zero(lo) || zero(hi)) {
        return std::nullopt;
    }
    return BoundingBox(lo, hi);
}

template <typename T>
void AppendStream(std::vector<T>& destination, const std::vector<T>& source)
{
    destination.insert(destination.end(), source.begin(), source.end());
}

template <typename T>
void FillStream(std::vector<T>& stream, std::size_t count, const T& value)
{
    if (stream.empty()) {
        stream.assign(count, value);
    }
}

}  // namespace

AttributeMask MeshData::Attributes() const
{
    AttributeMask mask = 0;
    const auto mark = [&mask](bool present, VertexAttribute attribute) {
        if (present) {
            mask |= AttributeBit(attribute);
        }
    };
    mark(!positions.empty(), VertexAttribute::Position);
    mark(!normals.empty(), VertexAttribute::Normal);
    mark(!tangents.empty(), VertexAttribute::Tangent);
    mark(!colors.empty(), VertexAttribute::Color);
    mark(!texCoords0.empty(), VertexAttribute::TexCoord0);
    mark(!texCoords1.empty(), VertexAttribute::TexCoord1);
    mark(!blendIndices.empty(), VertexAttribute::BlendIndices);
    mark(!blendWeights.empty(), VertexAttribute::BlendWeights);
    return mask;
}

void MeshData::AddAttribute(VertexAttribute attribute)
{
    const std::size_t count = positions.size();
    switch (attribute) {
    case VertexAttribute::Normal:
        FillStream(normals, count, Vector3::UnitY);
        break;
    case VertexAttribute::Tangent:
        FillStream(tangents, count, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
        break;
    case VertexAttribute::Color:
        FillStream(colors, count, Color(255, 255, 255, 255));
        break;
    case VertexAttribute::TexCoord0:
        FillStream(texCoords0, count, Vector2());
        break;
    case VertexAttribute::TexCoord1:
        FillStream(texCoords1, count, Vector2());
        break;
    case VertexAttribute::BlendIndices:
        FillStream(blendIndices, count, BlendIndexQuad{});
        break;
    case VertexAttribute::BlendWeights:
        FillStream(blendWeights, count, Vector4(1.0f, 0.0f, 0.0f, 0.0f));
        break;
    default:
        break;
    }
}

void MeshData::RemoveAttribute(VertexAttribute attribute)
{
    switch (attribute) {
    case VertexAttribute::Position:
        Clear();
        break;
    case VertexAttribute::Normal:
        normals.clear();
        break;
    case VertexAttribute::Tangent:
        tangents.clear();
        break;
    case VertexAttribute::Color:
        colors.clear();
        break;
    case VertexAttribute::TexCoord0:
        texCoords0.clear();
        break;
    case VertexAttribute::TexCoord1:
        texCoords1.clear();
        break;
    case VertexAttribute::BlendIndices:
        blendIndices.clear();
        break;
    case VertexAttribute::BlendWeights:
        blendWeights.clear();
        break;
    default:
        break;
    }
}

void MeshData::SetUniformColor(const Color& color) { colors.assign(positions.size(), color); }

void MeshData::Clear()
{
    positions.clear();
    normals.clear();
    tangents.clear();
    colors.clear();
    texCoords0.clear();
    texCoords1.clear();
    blendIndices.clear();
    blendWeights.clear();
    indices.clear();
}

BoundingBox MeshData::Bounds() const
{
    if (positions.empty()) {
        return BoundingBox(Vector3::Zero, Vector3::Zero);
    }
    if (const std::optional<BoundingBox> bounds = LaneBounds(positions)) {
        return *bounds;
    }
    Vector3 low = positions.front();
    Vector3 high = positions.front();
    for (const Vector3& p : positions) {
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    return BoundingBox(low, high);
}

BoundingSphere MeshData::Sphere() const
{
    return SphereAround(Bounds());
}

BoundingSphere MeshData::SphereAround(const BoundingBox& bounds) const
{
    if (positions.empty()) {
        return BoundingSphere(Vector3::Zero, 0.0f);
    }
    const Vector3 centre = (bounds.Min + bounds.Max) * 0.5f;
    // The largest distance in double rounds to the largest of the rounded
    // ones, and a maximum without NaN does not depend on the order; so four
    // running maxima give Vector3::DistanceSquared's answer. The squares of
    // four vertices are worked out together, on the vector units; the maxima
    // are held in locals, since in an array each one waited on its own store.
    const double cx = centre.X;
    const double cy = centre.Y;
    const double cz = centre.Z;
    const auto distanceSquared = [cx, cy, cz](const Vector3& p) {
        const double dx = cx - p.X;
        const double dy = cy - p.Y;
        const double dz = cz - p.Z;
        return dx * dx + dy * dy + dz * dz;
    };
    const auto keepLarger = [](double& largest, double d) { largest = d > largest ? d : largest; };
    const Vector3* p = positions.data();
    const std::size_t count = positions.size();
    double largest0 = 0.0;
    double largest1 = 0.0;
    double largest2 = 0.0;
    double largest3 = 0.0;
    std::size_t i = 0;
    const double centres[12] = {cx, cy, cz, cx, cy, cz, cx, cy, cz, cx, cy, cz};
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
    const auto* values = reinterpret_cast<const float*>(p);
    for (; i + 4 <= count; i += 4) {
        const float* block = values + 3 * i;
        double squares[12];
        for (std::size_t k = 0; k < 12; ++k) {
            const double difference = centres[k] - block[k];
            squares[k] = difference * difference;
        }
        keepLarger(largest0, squares[0] + squares[1] + squares[2]);
        keepLarger(largest1, squares[3] + squares[4] + squares[5]);
        keepLarger(largest2, squares[6] + squares[7] + squares[8]);
        keepLarger(largest3, squares[9] + squares[10] + squares[11]);
    }
    for (; i < count; ++i) {
        keepLarger(largest0, distanceSquared(p[i]));
    }
    keepLarger(largest0, largest1);
    keepLarger(largest2, largest3);
    keepLarger(largest0, largest2);
    return BoundingSphere(centre, std::sqrt(static_cast<float>(largest0)));
}

void MeshData::Append(const MeshData& other)
{
    if (&other == this) {
        // A range insert may not read from the vector it grows.
        const MeshData copy = other;
        Append(copy);
        return;
    }
    if (other.positions.empty()) {
        return;
    }
    if (!positions.empty() && Attributes() != other.Attributes()) {
        throw std::invalid_argument("MeshData::Append: attribute sets differ; convert explicitly first");
    }
    if (static_cast<std::uint64_t>(positions.size()) + other.positions.size() > kMaxMeshVertices) {
        throw std::invalid_argument("MeshData::Append: result exceeds 32-bit index range");
    }
    const auto base = static_cast<std::uint32_t>(positions.size());
    AppendStream(positions, other.positions);
    AppendStream(normals, other.normals);
    AppendStream(tangents, other.tangents);
    AppendStream(colors, other.colors);
    AppendStream(texCoords0, other.texCoords0);
    AppendStream(texCoords1, other.texCoords1);
    AppendStream(blendIndices, other.blendIndices);
    AppendStream(blendWeights, other.blendWeights);
    // Grows by at least half, so that appending many meshes copies each index a bounded number of times.
    const std::size_t indexCount = indices.size() + other.indices.size();
    if (indexCount > indices.capacity()) {
        indices.reserve(std::max(indexCount, indices.capacity() + indices.capacity() / 2));
    }
    for (const std::uint32_t index : other.indices) {
        indices.push_back(base + index);
    }
}

void MeshData::Append(const MeshData& other, const Matrix& transform)
{
    MeshData copy = other;
    copy.Transform(transform);
    Append(copy);
}

void MeshData::Transform(const Matrix& m)
{
    for (Vector3& p : positions) {
        p = Vector3::Transform(p, m);
    }
    if (!normals.empty()) {
        // Normals follow the inverse transpose so that they stay perpendicular
        // to the surface under non-uniform scale.
        const Matrix normalMatrix = Matrix::Transpose(Matrix::Invert(m));
        for (Vector3& n : normals) {
            n = SafeNormalize(Vector3::TransformNormal(n, normalMatrix), Vector3::UnitY);
        }
    }
    for (Vector4& t : tangents) {
        const Vector3 xyz = SafeNormalize(Vector3::TransformNormal(Vector3(t.X, t.Y, t.Z), m), Vector3::UnitX);
        t = Vector4(xyz.X, xyz.Y, xyz.Z, t.W);
    }
    if (m.Determinant() < 0.0f) {
        SwapTriangleWinding();
        for (Vector4& t : tangents) {
            t.W = -t.W;
        }
    }
}

void MeshData::SwapTriangleWinding()
{
    const std::size_t triangles = CompleteTriangleCount();
    for (std::size_t t = 0; t < triangles; ++t) {
        std::swap(indices[3 * t + 1], indices[3 * t + 2]);
    }
}

void MeshData::FlipWinding() { SwapTriangleWinding(); }

void MeshData::FlipNormals()
{
    for (Vector3& n : normals) {
        n = -n;
    }
    for (Vector4& t : tangents) {
        t.W = -t.W;
    }
}

Vector3 MeshData::FaceNormal(std::size_t triangle) const
{
    const Vector3& p0 = positions.at(indices.at(3 * triangle));
    const Vector3& p1 = positions.at(indices.at(3 * triangle + 1));
    const Vector3& p2 = positions.at(indices.at(3 * triangle + 2));
    return Vector3::Cross(p2 - p0, p1 - p0);
}

void MeshData::ComputeNormals()
{
    std::vector<Vector3> sums(positions.size(), Vector3::Zero);
    const std::size_t triangles = CompleteTriangleCount();
    for (std::size_t t = 0; t < triangles; ++t) {
        const Vector3 face = FaceNormal(t);
        const float length = face.Length();
        if (!(length > 0.0f)) {
            continue;
        }
        const Vector3 n = face / length;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = indices[3 * t + k];
            const Vector3 a = positions[indices[3 * t + (k + 1) % 3]] - positions[v];
            const Vector3 b = positions[indices[3 * t + (k + 2) % 3]] - positions[v];
            const float lengths = a.Length() * b.Length();
            if (!(lengths > 0.0f)) {
                continue;
            }
            const float angle = std::acos(std::clamp(Vector3::Dot(a, b) / lengths, -1.0f, 1.0f));
            sums[v] += n * angle;
        }
    }
    normals.resize(positions.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        normals[i] = SafeNormalize(sums[i], Vector3::UnitY);
    }
}

void MeshData::ComputeTangents()
{
    const std::size_t count = positions.size();
    if (count == 0 || normals.size() != count || texCoords0.size() != count) {
        throw std::logic_error("MeshData::ComputeTangents requires normals and texCoords0");
    }
    std::vector<Vector3> sSums(count, Vector3::Zero);
    std::vector<Vector3> tSums(count, Vector3::Zero);
    const std::size_t triangles = CompleteTriangleCount();
    for (std::size_t t = 0; t < triangles; ++t) {
        // Checked access: an index past the vertex count must not read outside the arrays.
        const std::uint32_t i0 = indices[3 * t];
        const std::uint32_t i1 = indices[3 * t + 1];
        const std::uint32_t i2 = indices[3 * t + 2];
        const Vector3 e1 = positions.at(i1) - positions.at(i0);
        const Vector3 e2 = positions.at(i2) - positions.at(i0);
        const float du1 = texCoords0[i1].X - texCoords0[i0].X;
        const float dv1 = texCoords0[i1].Y - texCoords0[i0].Y;
        const float du2 = texCoords0[i2].X - texCoords0[i0].X;
        const float dv2 = texCoords0[i2].Y - texCoords0[i0].Y;
        const float r = du1 * dv2 - du2 * dv1;
        if (std::fabs(r) < 1e-12f) {
            continue;
        }
        const Vector3 sdir = (e1 * dv2 - e2 * dv1) / r;
        const Vector3 tdir = (e2 * du1 - e1 * du2) / r;
        for (const std::uint32_t corner : {i0, i1, i2}) {
            sSums[corner] += sdir;
            tSums[corner] += tdir;
        }
    }
    tangents.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& n = normals[i];
        const Vector3 orthogonal = sSums[i] - n * Vector3::Dot(n, sSums[i]);
        const Vector3 axis = std::fabs(n.X) < 0.9f ? Vector3::UnitX : Vector3::UnitY;
        const Vector3 fallback = SafeNormalize(Vector3::Cross(axis, n), Vector3::UnitX);
        const Vector3 tangent = SafeNormalize(orthogonal, fallback);
        const float w = Vector3::Dot(Vector3::Cross(n, tangent), tSums[i]) < 0.0f ? -1.0f : 1.0f;
        tangents[i] = Vector4(tangent.X, tangent.Y, tangent.Z, w);
    }
}

float MeshData::SignedVolume() const
{
    if (indices.size() < 3) {
        return 0.0f;
    }
    double sum = 0.0;
    const std::size_t triangles = CompleteTriangleCount();
    for (std::size_t t = 0; t < triangles; ++t) {
        const Vector3& p0 = positions.at(indices[3 * t]);
        const Vector3& p1 = positions.at(indices[3 * t + 1]);
        const Vector3& p2 = positions.at(indices[3 * t + 2]);
        sum += Vector3::Dot(p0, Vector3::Cross(p2, p1));
    }
    return static_cast<float>(sum / 6.0);
}

}  // namespace VraEngine::Graphics
