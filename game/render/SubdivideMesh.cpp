#include "game/render/SubdivideMesh.h"

#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace OmbrixDravlin::Game {

namespace SubdivisionDetail {
namespace {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;

constexpr float GridStepsPerUnit = 10000.0f;
constexpr float CreaseCosine = 0.76604444f; // 40 degrees
constexpr float ShortestNormal = 1e-12f;
constexpr int BonesPerVertex = 4;

// The nearest point of a 1/10000 grid, so that the split vertices of one
// corner meet; ordered x, then y, then z.
using PositionKey = std::array<std::int32_t, 3>;

struct NormalsSeen {
    Vector3 sum;
    std::vector<Vector3> normals;
};

struct PositionNormal {
    Vector3 smoothed;
    bool sharp = true;
};

// Out-of-range and NaN coordinates would make the conversion undefined.
std::int32_t GridCoordinate(float value)
{
    const float scaled = std::round(value * GridStepsPerUnit);
    if (std::isnan(scaled)) {
        return 0;
    }
    if (scaled >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (scaled < -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(scaled);
}

PositionKey KeyOf(Vector3 position)
{
    return {GridCoordinate(position.X), GridCoordinate(position.Y), GridCoordinate(position.Z)};
}

// Non-finite normals count as missing, so that one broken vertex does not
// turn every patch at its position into NaNs.
Vector3 UnitOrUp(Vector3 value)
{
    const float length = value.Length();
    if (!std::isfinite(length) || length <= ShortestNormal) {
        return Vector3(0.0f, 1.0f, 0.0f);
    }
    return Vector3::Normalize(value);
}

bool Present(std::int32_t offset)
{
    return offset >= 0;
}

void RequireInsideStride(std::int32_t offset, std::int32_t size, std::int32_t stride)
{
    if (Present(offset) && static_cast<std::int64_t>(offset) + size > stride) {
        throw std::invalid_argument("SubdivideMesh: an attribute lies outside the vertex stride");
    }
}

void RequireFittingLayout(std::span<const std::uint8_t> vertexBytes, std::int32_t vertexCount,
                          const SubdivisionLayout& layout)
{
    if (static_cast<std::uint64_t>(vertexCount) * static_cast<std::uint64_t>(layout.stride) > vertexBytes.size()) {
        throw std::invalid_argument("SubdivideMesh: fewer vertex bytes than vertexCount times the stride");
    }
    RequireInsideStride(layout.positionOffset, 3 * sizeof(float), layout.stride);
    RequireInsideStride(layout.normalOffset, 3 * sizeof(float), layout.stride);
    RequireInsideStride(layout.uvOffset, 2 * sizeof(float), layout.stride);
    RequireInsideStride(layout.blendWeightOffset, BonesPerVertex * sizeof(float), layout.stride);
    RequireInsideStride(layout.blendIndicesOffset, BonesPerVertex, layout.stride);
}

template <std::size_t Count>
std::array<float, Count> ReadFloats(const std::uint8_t* vertex, std::int32_t offset)
{
    std::array<float, Count> values{};
    std::memcpy(values.data(), vertex + offset, sizeof values);
    return values;
}

template <std::size_t Count>
void WriteFloats(std::uint8_t* vertex, std::int32_t offset, const std::array<float, Count>& values)
{
    std::memcpy(vertex + offset, values.data(), sizeof values);
}

Vector3 ReadVector3(const std::uint8_t* vertex, std::int32_t offset)
{
    const auto values = ReadFloats<3>(vertex, offset);
    return Vector3(values[0], values[1], values[2]);
}

void WriteVector3(std::uint8_t* vertex, std::int32_t offset, Vector3 value)
{
    WriteFloats<3>(vertex, offset, {value.X, value.Y, value.Z});
}

Vector2 ReadVector2(const std::uint8_t* vertex, std::int32_t offset)
{
    const auto values = ReadFloats<2>(vertex, offset);
    return Vector2(values[0], values[1]);
}

class SourceVertices {
public:
    SourceVertices(std::span<const std::uint8_t> bytes, const SubdivisionLayout& layout)
        : bytes_(bytes), layout_(layout)
    {
    }

    const std::uint8_t* At(std::uint32_t index) const
    {
        return bytes_.data() + static_cast<std::size_t>(index) * static_cast<std::size_t>(layout_.stride);
    }
    Vector3 Position(std::uint32_t index) const { return ReadVector3(At(index), layout_.positionOffset); }
    bool HasNormals() const { return Present(layout_.normalOffset); }
    // The vertex's own normal made unit length; zero without normals.
    Vector3 UnitNormal(std::uint32_t index) const
    {
        return HasNormals() ? UnitOrUp(ReadVector3(At(index), layout_.normalOffset)) : Vector3();
    }

private:
    std::span<const std::uint8_t> bytes_;
    const SubdivisionLayout& layout_;
};

std::map<PositionKey, PositionNormal> NormalsByPosition(const SourceVertices& source, std::int32_t vertexCount)
{
    std::map<PositionKey, NormalsSeen> seen;
    for (std::uint32_t index = 0; index < static_cast<std::uint32_t>(vertexCount); ++index) {
        const Vector3 normal = source.UnitNormal(index);
        NormalsSeen& atPosition = seen[KeyOf(source.Position(index))];
        atPosition.sum += normal;
        atPosition.normals.push_back(normal);
    }
    std::map<PositionKey, PositionNormal> smoothed;
    for (const auto& [key, atPosition] : seen) {
        PositionNormal result;
        result.smoothed = UnitOrUp(atPosition.sum);
        result.sharp = !source.HasNormals() ||
            std::any_of(atPosition.normals.begin(), atPosition.normals.end(),
                        [&](Vector3 normal) { return Vector3::Dot(normal, result.smoothed) < CreaseCosine; });
        smoothed.emplace(key, result);
    }
    return smoothed;
}

struct Corner {
    Vector3 position;
    Vector3 normal;
    bool sharp = true;
};

// The control point a third of the way from a towards b, pulled onto a's
// tangent plane unless a is a crease.
Vector3 EdgePoint(const Corner& a, const Corner& b)
{
    const Vector3 straight = 2.0f * a.position + b.position;
    if (a.sharp) {
        return straight / 3.0f;
    }
    return (straight - Vector3::Dot(b.position - a.position, a.normal) * a.normal) / 3.0f;
}

// A cubic triangle through three corners.
class CurvedPatch {
public:
    explicit CurvedPatch(const std::array<Corner, 3>& corners)
        : p0_(corners[0].position),
          p1_(corners[1].position),
          p2_(corners[2].position),
          b210_(EdgePoint(corners[0], corners[1])),
          b120_(EdgePoint(corners[1], corners[0])),
          b021_(EdgePoint(corners[1], corners[2])),
          b012_(EdgePoint(corners[2], corners[1])),
          b102_(EdgePoint(corners[2], corners[0])),
          b201_(EdgePoint(corners[0], corners[2]))
    {
        const Vector3 edges = (b210_ + b120_ + b021_ + b012_ + b102_ + b201_) / 6.0f;
        const Vector3 centre = (p0_ + p1_ + p2_) / 3.0f;
        b111_ = edges + (edges - centre) / 2.0f;
    }

    Vector3 At(float u, float v, float w) const
    {
        return (u * u * u) * p0_ + (v * v * v) * p1_ + (w * w * w) * p2_ + (3.0f * u * u * v) * b210_ +
            (3.0f * u * v * v) * b120_ + (3.0f * v * v * w) * b021_ + (3.0f * v * w * w) * b012_ +
            (3.0f * u * w * w) * b102_ + (3.0f * u * u * w) * b201_ + (6.0f * u * v * w) * b111_;
    }

private:
    Vector3 p0_, p1_, p2_;
    Vector3 b210_, b120_, b021_, b012_, b102_, b201_;
    Vector3 b111_;
};

struct BoneShare {
    std::uint8_t bone = 0;
    float total = 0.0f;
};

// Mixes the corners' bone weights, keeping the four strongest bones. Bones
// with no share at this point stay out, so a corner keeps its own bones.
void BlendSkin(const std::array<const std::uint8_t*, 3>& corners, const std::array<float, 3>& weights,
               const SubdivisionLayout& layout, std::uint8_t* output)
{
    std::array<BoneShare, 3 * BonesPerVertex> shares;
    std::size_t shareCount = 0;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const auto boneWeights = ReadFloats<BonesPerVertex>(corners[k], layout.blendWeightOffset);
        const std::uint8_t* bones = corners[k] + layout.blendIndicesOffset;
        for (int j = 0; j < BonesPerVertex; ++j) {
            if (!(boneWeights[j] > 0.0f)) {
                continue;
            }
            const auto end = shares.begin() + static_cast<std::ptrdiff_t>(shareCount);
            auto share = std::find_if(shares.begin(), end, [&](const BoneShare& s) { return s.bone == bones[j]; });
            if (share == end) {
                share->bone = bones[j];
                ++shareCount;
            }
            share->total += boneWeights[j] * weights[k];
        }
    }
    const auto end = std::remove_if(shares.begin(), shares.begin() + static_cast<std::ptrdiff_t>(shareCount),
                                    [](const BoneShare& s) { return !(s.total > 0.0f); });
    std::sort(shares.begin(), end, [](const BoneShare& a, const BoneShare& b) {
        return a.total != b.total ? a.total > b.total : a.bone < b.bone;
    });
    const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(end - shares.begin()), BonesPerVertex);
    float sum = 0.0f;
    for (std::size_t j = 0; j < kept; ++j) {
        sum += shares[j].total;
    }
    if (!(sum > 0.0f)) {
        return;
    }
    std::array<float, BonesPerVertex> keptWeights{};
    std::array<std::uint8_t, BonesPerVertex> keptBones{};
    for (std::size_t j = 0; j < kept; ++j) {
        keptWeights[j] = shares[j].total / sum;
        keptBones[j] = shares[j].bone;
    }
    WriteFloats<BonesPerVertex>(output, layout.blendWeightOffset, keptWeights);
    std::memcpy(output + layout.blendIndicesOffset, keptBones.data(), keptBones.size());
}

std::uint64_t VerticesPerPatch(std::int32_t segments)
{
    return (static_cast<std::uint64_t>(segments) + 1) * (static_cast<std::uint64_t>(segments) + 2) / 2;
}

// Vertex numbers must fit the int32 count and the uint32 indices.
void RequireCountsFit(std::size_t triangles, std::int32_t segments)
{
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (triangles != 0 && VerticesPerPatch(segments) > limit / triangles) {
        throw std::length_error("SubdivideMesh: the result would have too many vertices");
    }
}

class PatchWriter {
public:
    PatchWriter(const SourceVertices& source, const SubdivisionLayout& layout,
                const std::map<PositionKey, PositionNormal>& normals, std::int32_t segments, SubdividedMesh& mesh)
        : source_(source), layout_(layout), normals_(normals), segments_(segments), mesh_(mesh)
    {
    }

    void Write(const std::array<std::uint32_t, 3>& triangle)
    {
        std::array<Corner, 3> corners;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            corners[k].position = source_.Position(triangle[k]);
            const PositionNormal& atPosition = normals_.at(KeyOf(corners[k].position));
            corners[k].normal = atPosition.smoothed;
            corners[k].sharp = atPosition.sharp;
            cornerBytes_[k] = source_.At(triangle[k]);
            cornerNormals_[k] = source_.UnitNormal(triangle[k]);
        }
        const CurvedPatch patch(corners);
        const auto base = static_cast<std::uint32_t>(mesh_.vertexCount);
        const auto h = static_cast<float>(segments_);
        for (std::int32_t r = 0; r <= segments_; ++r) {
            for (std::int32_t c = 0; c <= segments_ - r; ++c) {
                const float w = static_cast<float>(r) / h;
                const float v = static_cast<float>(c) / h;
                const float u = 1.0f - v - w;
                WriteVertex(patch, {u, v, w});
            }
        }
        for (std::int32_t r = 0; r < segments_; ++r) {
            for (std::int32_t c = 0; c < segments_ - r; ++c) {
                AddTriangle(base + IndexAt(r, c), base + IndexAt(r, c + 1), base + IndexAt(r + 1, c));
                if (c < segments_ - r - 1) {
                    AddTriangle(base + IndexAt(r, c + 1), base + IndexAt(r + 1, c + 1), base + IndexAt(r + 1, c));
                }
            }
        }
    }

private:
    std::uint32_t IndexAt(std::int32_t r, std::int32_t c) const
    {
        return static_cast<std::uint32_t>(r * (segments_ + 1) - r * (r - 1) / 2 + c);
    }

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    static std::size_t Nearest(const std::array<float, 3>& weights)
    {
        const auto [u, v, w] = weights;
        if (u >= v && u >= w) {
            return 0;
        }
        return v >= w ? 1 : 2;
    }

    // Attributes it does not blend keep the values of the nearest corner.
    void WriteVertex(const CurvedPatch& patch, const std::array<float, 3>& weights)
    {
        const auto [u, v, w] = weights;
        const std::array<const std::uint8_t*, 3>& corners = cornerBytes_;
        const std::uint8_t* nearest = corners[Nearest(weights)];
        const std::size_t start = mesh_.vertices.size();
        mesh_.vertices.insert(mesh_.vertices.end(), nearest, nearest + layout_.stride);
        std::uint8_t* output = mesh_.vertices.data() + start;

        WriteVector3(output, layout_.positionOffset, patch.At(u, v, w));
        if (source_.HasNormals()) {
            const Vector3 mixed = u * cornerNormals_[0] + v * cornerNormals_[1] + w * cornerNormals_[2];
            WriteVector3(output, layout_.normalOffset, UnitOrUp(mixed));
        }
        if (Present(layout_.uvOffset)) {
            const Vector2 uv = u * ReadVector2(corners[0], layout_.uvOffset) +
                v * ReadVector2(corners[1], layout_.uvOffset) + w * ReadVector2(corners[2], layout_.uvOffset);
            WriteFloats<2>(output, layout_.uvOffset, {uv.X, uv.Y});
        }
        if (Present(layout_.blendWeightOffset) && Present(layout_.blendIndicesOffset)) {
            BlendSkin(corners, weights, layout_, output);
        }
        ++mesh_.vertexCount;
    }

    const SourceVertices& source_;
    const SubdivisionLayout& layout_;
    const std::map<PositionKey, PositionNormal>& normals_;
    std::int32_t segments_;
    SubdividedMesh& mesh_;
    std::array<const std::uint8_t*, 3> cornerBytes_{};
    std::array<Vector3, 3> cornerNormals_;
};

} // namespace
} // namespace SubdivisionDetail

SubdividedMesh SubdivideMesh(std::span<const std::uint8_t> vertexBytes, std::int32_t vertexCount,
                             std::span<const std::uint32_t> indices, const SubdivisionLayout& layout,
                             std::int32_t levels)
{
    using namespace SubdivisionDetail;
    SubdividedMesh mesh;
    if (layout.stride <= 0 || layout.positionOffset < 0 || vertexCount <= 0) {
        return mesh;
    }
    RequireFittingLayout(vertexBytes, vertexCount, layout);
    const std::int32_t segments = std::max(levels, 1);
    const std::size_t triangles = indices.size() / 3;
    RequireCountsFit(triangles, segments);

    const SourceVertices source(vertexBytes, layout);
    const auto normals = NormalsByPosition(source, vertexCount);
    mesh.vertices.reserve(static_cast<std::size_t>(layout.stride) * VerticesPerPatch(segments) * triangles);
    PatchWriter writer(source, layout, normals, segments, mesh);
    const auto count = static_cast<std::uint32_t>(vertexCount);
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::array<std::uint32_t, 3> triangle{indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]};
        if (triangle[0] < count && triangle[1] < count && triangle[2] < count) {
            writer.Write(triangle);
        }
    }
    return mesh;
}

} // namespace OmbrixDravlin::Game
