#include "framework/renderers/opengl/WireframeLineLoops.h"

#include "framework/graphics/VertexElementFormat.h"
#include "framework/graphics/VertexElementUsage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::VertexDeclaration;
using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Microsoft::Xna::Framework::Graphics::VertexElementUsage;

// Object position (3) and up to four more attributes, interpolated along
// with the clip-space position when an edge is cut.
struct WireClipVertex {
    std::array<float, 7> attributes{};
    std::array<float, 4> clip{};
};

using WirePolygon = std::vector<WireClipVertex>;

// The view volume: XNA's depth range [0, w] for the indexed route; the
// non-indexed route cuts at -w like GL's own clipper.
enum class WirePlaneSet { GlDepth, XnaDepth };

float WirePlaneDistance(const std::array<float, 4>& c, int plane, WirePlaneSet set)
{
    switch (plane) {
    case 0:
        return c[3] + c[0];
    case 1:
        return c[3] - c[0];
    case 2:
        return c[3] + c[1];
    case 3:
        return c[3] - c[1];
    case 4:
        return set == WirePlaneSet::GlDepth ? c[3] + c[2] : c[2];
    default:
        return c[3] - c[2];
    }
}

WireClipVertex WireLerp(const WireClipVertex& from, const WireClipVertex& to, float t)
{
    WireClipVertex result;
    for (std::size_t i = 0; i < from.attributes.size(); ++i) {
        result.attributes[i] = from.attributes[i] + t * (to.attributes[i] - from.attributes[i]);
    }
    for (std::size_t i = 0; i < from.clip.size(); ++i) {
        result.clip[i] = from.clip[i] + t * (to.clip[i] - from.clip[i]);
    }
    return result;
}

WirePolygon WireClipAgainstPlane(const WirePolygon& polygon, int plane, WirePlaneSet set)
{
    WirePolygon kept;
    if (polygon.empty()) {
        return kept;
    }
    const WireClipVertex* previous = &polygon.back();
    float previousDistance = WirePlaneDistance(previous->clip, plane, set);
    for (const WireClipVertex& current : polygon) {
        const float currentDistance = WirePlaneDistance(current.clip, plane, set);
        if ((previousDistance >= 0.0f) != (currentDistance >= 0.0f)) {
            const float t = previousDistance / (previousDistance - currentDistance);
            kept.push_back(WireLerp(*previous, current, t));
        }
        if (currentDistance >= 0.0f) {
            kept.push_back(current);
        }
        previous = &current;
        previousDistance = currentDistance;
    }
    return kept;
}

WirePolygon WireClipToViewVolume(WirePolygon polygon, WirePlaneSet set)
{
    for (int plane = 0; plane < 6; ++plane) {
        polygon = WireClipAgainstPlane(polygon, plane, set);
    }
    return polygon;
}

bool WireInsideAllPlanes(const std::array<float, 4>& c, WirePlaneSet set)
{
    for (int plane = 0; plane < 6; ++plane) {
        if (WirePlaneDistance(c, plane, set) < 0.0f) {
            return false;
        }
    }
    return true;
}

// Row vector times matrix, as XNA transforms positions.
std::array<float, 4> WireToClip(const Matrix& m, float x, float y, float z)
{
    return {x * m.M11 + y * m.M21 + z * m.M31 + m.M41, x * m.M12 + y * m.M22 + z * m.M32 + m.M42,
        x * m.M13 + y * m.M23 + z * m.M33 + m.M43, x * m.M14 + y * m.M24 + z * m.M34 + m.M44};
}

bool WireAllFinite(const std::array<float, 4>& c)
{
    return std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2]) && std::isfinite(c[3]);
}

bool WireStrictlyInside(const std::array<float, 4>& c)
{
    const float w = c[3];
    return w > 0.0f && -w < c[0] && c[0] < w && -w < c[1] && c[1] < w && 0.0f < c[2] && c[2] < w;
}

std::array<float, 3> WireReadVector3(std::span<const std::uint8_t> data, std::size_t offset)
{
    std::array<float, 3> value{};
    std::memcpy(value.data(), data.data() + offset, sizeof(value));
    return value;
}

std::uint8_t WireColorByte(float channel)
{
    return static_cast<std::uint8_t>(std::clamp(std::round(channel), 0.0f, 255.0f));
}

bool WireDeclarationIs(const VertexDeclaration& declaration, int stride, const std::vector<VertexElement>& expected)
{
    return declaration.getVertexStrideProperty() == stride && declaration.GetVertexElements() == expected;
}

// Route conditions shared by both routes: a plain stock draw into the
// single-sampled back buffer with no state the loops cannot reproduce.
bool WireStockDrawQualifies(const WireframeRouteState& state, const GpuDrawParams& params)
{
    return state.wireframeRequested && state.nativeWireframeApi == 0 && !state.scissorEnable && !state.stencilEnable
        && state.depthBias == 0.0f && state.slopeScaleDepthBias == 0.0f && state.backBufferSamples <= 1
        && state.backBufferBound && params.streamCount <= 1 && !params.skinningEnabled && !params.pbrEnabled
        && params.compiledEffect == nullptr && params.shaderProgram == nullptr && !params.isShaderEffect;
}

const VertexElement* WirePositionElement(const VertexDeclaration& declaration)
{
    for (const VertexElement& element : declaration.GetVertexElements()) {
        if (element.Usage == VertexElementUsage::Position && element.UsageIndex == 0) {
            return &element;
        }
    }
    return nullptr;
}

}  // namespace

bool WireframeLineLoops::FromTriangleList(const WireframeRouteState& state, const WireframeVertexSource& vertices,
    const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
    const GpuDrawParams& params, std::vector<WireframeColorLoop>& loops)
{
    loops.clear();
    if (type != PrimitiveType::TriangleList || primitiveCount < 1 || state.cullMode != 0 || state.depthEnable
        || !WireStockDrawQualifies(state, params) || params.firstVertex < 0 || vertices.declaration == nullptr) {
        return false;
    }
    const VertexElement* position = WirePositionElement(*vertices.declaration);
    const std::int64_t stride = vertices.declaration->getVertexStrideProperty();
    if (position == nullptr || position->Format != VertexElementFormat::Vector3 || stride <= 0
        || stride < position->Offset || stride - position->Offset < 12) {
        return false;
    }
    const std::int64_t first = params.firstVertex;
    const std::int64_t needed = first + 3 * static_cast<std::int64_t>(primitiveCount);
    if (vertices.vertexCount < needed || static_cast<std::int64_t>(vertices.data.size()) / stride < needed) {
        return false;
    }

    const Matrix wvp = Matrix::Multiply(Matrix::Multiply(world, view), projection);
    std::vector<std::array<float, 4>> clip(static_cast<std::size_t>(needed - first));
    bool allInside = true;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>((first + static_cast<std::int64_t>(i)) * stride)
            + static_cast<std::size_t>(position->Offset);
        const std::array<float, 3> p = WireReadVector3(vertices.data, at);
        clip[i] = WireToClip(wvp, p[0], p[1], p[2]);
        if (!WireAllFinite(clip[i])) {
            return false;
        }
        allInside = allInside && WireStrictlyInside(clip[i]);
    }
    if (allInside) {
        return true;
    }

    const std::vector<VertexElement> positionColor{{0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0},
        {12, VertexElementFormat::Color, VertexElementUsage::Color, 0}};
    if (!WireDeclarationIs(*vertices.declaration, 16, positionColor)) {
        return false;
    }
    loops.reserve(static_cast<std::size_t>(primitiveCount));
    for (int triangle = 0; triangle < primitiveCount; ++triangle) {
        WirePolygon polygon;
        for (int corner = 0; corner < 3; ++corner) {
            const std::size_t local = static_cast<std::size_t>(triangle) * 3 + static_cast<std::size_t>(corner);
            const std::size_t at = static_cast<std::size_t>(first + static_cast<std::int64_t>(local)) * 16;
            WireClipVertex vertex;
            const std::array<float, 3> p = WireReadVector3(vertices.data, at);
            std::copy(p.begin(), p.end(), vertex.attributes.begin());
            for (std::size_t channel = 0; channel < 4; ++channel) {
                vertex.attributes[3 + channel] = vertices.data[at + 12 + channel];
            }
            vertex.clip = clip[local];
            polygon.push_back(vertex);
        }
        WireframeColorLoop loop;
        for (const WireClipVertex& v : WireClipToViewVolume(std::move(polygon), WirePlaneSet::GlDepth)) {
            loop.push_back(WireframeColorVertex{v.attributes[0], v.attributes[1], v.attributes[2],
                WireColorByte(v.attributes[3]), WireColorByte(v.attributes[4]), WireColorByte(v.attributes[5]),
                WireColorByte(v.attributes[6])});
        }
        loops.push_back(std::move(loop));
    }
    return true;
}

bool WireframeLineLoops::FromIndexedTriangleList(const WireframeRouteState& state,
    const WireframeVertexSource& vertices, const WireframeIndexSource& indices, const Matrix& world,
    const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount, const GpuDrawParams& params,
    std::vector<int>& directTriangles, std::vector<WireframeNormalLoop>& loops)
{
    directTriangles.clear();
    loops.clear();
    if (type != PrimitiveType::TriangleList || primitiveCount < 0 || !WireStockDrawQualifies(state, params)
        || params.firstVertex != 0 || params.baseVertex != 0 || params.startIndex < 0
        || vertices.declaration == nullptr) {
        return false;
    }
    const std::vector<VertexElement> positionNormal{
        {0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0},
        {12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0}};
    if (!WireDeclarationIs(*vertices.declaration, 24, positionNormal)) {
        return false;
    }
    const std::int64_t indexSize = indices.thirtyTwoBit ? 4 : 2;
    const std::int64_t neededIndices = params.startIndex + 3 * static_cast<std::int64_t>(primitiveCount);
    if (indices.indexCount < neededIndices || static_cast<std::int64_t>(indices.data.size()) / indexSize < neededIndices
        || static_cast<std::int64_t>(vertices.data.size()) / 24 < vertices.vertexCount) {
        return false;
    }

    const Matrix wvp = Matrix::Multiply(Matrix::Multiply(world, view), projection);
    for (int triangle = 0; triangle < primitiveCount; ++triangle) {
        WirePolygon polygon;
        bool inside = true;
        for (int corner = 0; corner < 3; ++corner) {
            const std::size_t slot = static_cast<std::size_t>(params.startIndex) + static_cast<std::size_t>(triangle) * 3
                + static_cast<std::size_t>(corner);
            std::uint32_t index = 0;
            if (indices.thirtyTwoBit) {
                std::memcpy(&index, indices.data.data() + slot * 4, 4);
            } else {
                std::uint16_t shortIndex = 0;
                std::memcpy(&shortIndex, indices.data.data() + slot * 2, 2);
                index = shortIndex;
            }
            if (index >= static_cast<std::uint32_t>(std::max(vertices.vertexCount, 0))) {
                return false;
            }
            WireClipVertex vertex;
            const std::array<float, 3> p = WireReadVector3(vertices.data, static_cast<std::size_t>(index) * 24);
            const std::array<float, 3> n = WireReadVector3(vertices.data, static_cast<std::size_t>(index) * 24 + 12);
            std::copy(p.begin(), p.end(), vertex.attributes.begin());
            std::copy(n.begin(), n.end(), vertex.attributes.begin() + 3);
            vertex.clip = WireToClip(wvp, p[0], p[1], p[2]);
            if (!WireAllFinite(vertex.clip)) {
                return false;
            }
            inside = inside && WireInsideAllPlanes(vertex.clip, WirePlaneSet::XnaDepth);
            polygon.push_back(vertex);
        }
        const WirePolygon clipped = WireClipToViewVolume(std::move(polygon), WirePlaneSet::XnaDepth);
        if (clipped.size() < 3) {
            continue;
        }
        std::array<float, 3> ndcX{};
        std::array<float, 3> ndcY{};
        for (std::size_t i = 0; i < 3; ++i) {
            const float w = clipped[i].clip[3];
            if (w <= 0.0f) {
                return false;
            }
            ndcX[i] = clipped[i].clip[0] / w;
            ndcY[i] = clipped[i].clip[1] / w;
        }
        const float area = (ndcX[1] - ndcX[0]) * (ndcY[2] - ndcY[0]) - (ndcY[1] - ndcY[0]) * (ndcX[2] - ndcX[0]);
        if ((state.cullMode == 1 && area <= 0.0f) || (state.cullMode == 2 && area >= 0.0f)) {
            continue;
        }
        if (inside) {
            directTriangles.push_back(triangle);
            continue;
        }
        WireframeNormalLoop loop;
        for (const WireClipVertex& v : clipped) {
            loop.push_back(WireframeNormalVertex{
                v.attributes[0], v.attributes[1], v.attributes[2], v.attributes[3], v.attributes[4], v.attributes[5]});
        }
        loops.push_back(std::move(loop));
    }
    return true;
}

}  // namespace VRA::Internal::Renderers::VudoZI
