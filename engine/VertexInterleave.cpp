#include "engine/VertexInterleave.h"

#include "engine/VertexByteSize.h"

#include "framework/math/Color.h"
#include "framework/math/Vector4.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace VraEngine::Graphics {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector4;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;

namespace {

bool MaskHas(AttributeMask mask, VertexAttribute attribute) { return (mask & AttributeBit(attribute)) != 0; }

void StoreWordLittleEndian(std::uint8_t* destination, std::uint32_t word)
{
    destination[0] = static_cast<std::uint8_t>(word);
    destination[1] = static_cast<std::uint8_t>(word >> 8);
    destination[2] = static_cast<std::uint8_t>(word >> 16);
    destination[3] = static_cast<std::uint8_t>(word >> 24);
}

void StoreFloats(std::uint8_t* destination, const Vector4& value, int count)
{
    const float components[4] = {value.X, value.Y, value.Z, value.W};
    for (int c = 0; c < count; ++c) {
        StoreWordLittleEndian(destination + 4 * c, std::bit_cast<std::uint32_t>(components[c]));
    }
}

Vector4 AttributeValue(const MeshData& mesh, VertexAttribute attribute, std::size_t i)
{
    switch (attribute) {
    case VertexAttribute::Position:
        return Vector4(mesh.positions[i].X, mesh.positions[i].Y, mesh.positions[i].Z, 1.0f);
    case VertexAttribute::Normal:
        if (mesh.normals.empty()) {
            return Vector4(0.0f, 1.0f, 0.0f, 0.0f);
        }
        return Vector4(mesh.normals[i].X, mesh.normals[i].Y, mesh.normals[i].Z, 0.0f);
    case VertexAttribute::Tangent:
        return mesh.tangents.empty() ? Vector4(1.0f, 0.0f, 0.0f, 1.0f) : mesh.tangents[i];
    case VertexAttribute::Color:
        if (mesh.colors.empty()) {
            return Vector4(1.0f, 1.0f, 1.0f, 1.0f);
        }
        return Vector4(mesh.colors[i].getRProperty() / 255.0f, mesh.colors[i].getGProperty() / 255.0f,
            mesh.colors[i].getBProperty() / 255.0f, mesh.colors[i].getAProperty() / 255.0f);
    case VertexAttribute::TexCoord0:
        return mesh.texCoords0.empty() ? Vector4() : Vector4(mesh.texCoords0[i].X, mesh.texCoords0[i].Y, 0.0f, 0.0f);
    case VertexAttribute::TexCoord1:
        return mesh.texCoords1.empty() ? Vector4() : Vector4(mesh.texCoords1[i].X, mesh.texCoords1[i].Y, 0.0f, 0.0f);
    case VertexAttribute::BlendIndices:
        if (mesh.blendIndices.empty()) {
            return Vector4();
        }
        return Vector4(mesh.blendIndices[i][0], mesh.blendIndices[i][1], mesh.blendIndices[i][2],
            mesh.blendIndices[i][3]);
    case VertexAttribute::BlendWeights:
        return mesh.blendWeights.empty() ? Vector4(1.0f, 0.0f, 0.0f, 0.0f) : mesh.blendWeights[i];
    }
    return Vector4();
}

std::uint32_t PackByte4(const Vector4& value)
{
    const auto c0 = static_cast<std::uint32_t>(static_cast<int>(value.X));
    const auto c1 = static_cast<std::uint32_t>(static_cast<int>(value.Y));
    const auto c2 = static_cast<std::uint32_t>(static_cast<int>(value.Z));
    const auto c3 = static_cast<std::uint32_t>(static_cast<int>(value.W));
    return (c0 & 255u) | ((c1 << 8) & 0xFFFFu) | ((c2 << 16) & 0xFFFFFFu) | (c3 << 24);
}

void StoreElement(std::uint8_t* destination, const VertexLayoutElement& element, const MeshData& mesh, std::size_t i)
{
    const Vector4 value = AttributeValue(mesh, element.attribute, i);
    switch (element.format) {
    case VertexElementFormat::Vector2:
        StoreFloats(destination, value, 2);
        break;
    case VertexElementFormat::Vector3:
        StoreFloats(destination, value, 3);
        break;
    case VertexElementFormat::Vector4:
        StoreFloats(destination, value, 4);
        break;
    case VertexElementFormat::Color: {
        const bool ownColour = element.attribute == VertexAttribute::Color && !mesh.colors.empty();
        StoreWordLittleEndian(
            destination, ownColour ? mesh.colors[i].getPackedValueProperty() : Color(value).getPackedValueProperty());
        break;
    }
    case VertexElementFormat::Byte4:
        StoreWordLittleEndian(destination, PackByte4(value));
        break;
    default:
        break;
    }
}

// A stream of floats that an element of at most its width copies byte for
// byte; null when the element needs a conversion or a default value.
struct FloatStream {
    const std::uint8_t* data = nullptr;
    std::size_t entrySize = 0;
};

template <typename T>
FloatStream FloatStreamOf(const std::vector<T>& stream, int floats)
{
    static_assert(sizeof(T) % sizeof(float) == 0);
    if (stream.empty() || static_cast<std::size_t>(floats) * sizeof(float) > sizeof(T)) {
        return {};
    }
    return {reinterpret_cast<const std::uint8_t*>(stream.data()), sizeof(T)};
}

FloatStream DirectStream(const MeshData& mesh, const VertexLayoutElement& element)
{
    if constexpr (std::endian::native != std::endian::little) {
        return {};
    }
    int floats = 0;
    switch (element.format) {
    case VertexElementFormat::Vector2:
        floats = 2;
        break;
    case VertexElementFormat::Vector3:
        floats = 3;
        break;
    case VertexElementFormat::Vector4:
        floats = 4;
        break;
    default:
        return {};
    }
    switch (element.attribute) {
    case VertexAttribute::Position:
        return FloatStreamOf(mesh.positions, floats);
    case VertexAttribute::Normal:
        return FloatStreamOf(mesh.normals, floats);
    case VertexAttribute::Tangent:
        return FloatStreamOf(mesh.tangents, floats);
    case VertexAttribute::TexCoord0:
        return FloatStreamOf(mesh.texCoords0, floats);
    case VertexAttribute::TexCoord1:
        return FloatStreamOf(mesh.texCoords1, floats);
    case VertexAttribute::BlendWeights:
        return FloatStreamOf(mesh.blendWeights, floats);
    default:
        return {};
    }
}

template <std::size_t Bytes>
void CopyEntries(std::uint8_t* destination, std::size_t stride, const FloatStream& source, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(destination + i * stride, source.data + i * source.entrySize, Bytes);
    }
}

// A fixed size per format lets each copy become a few moves.
void CopyFloats(std::uint8_t* destination, std::size_t stride, const FloatStream& source, std::size_t count,
    VertexElementFormat format)
{
    switch (format) {
    case VertexElementFormat::Vector2:
        CopyEntries<8>(destination, stride, source, count);
        break;
    case VertexElementFormat::Vector3:
        CopyEntries<12>(destination, stride, source, count);
        break;
    default:
        CopyEntries<16>(destination, stride, source, count);
        break;
    }
}

// Each vertex's own colour as it is packed: the one element that is not a
// plain float stream but is in nearly every baked mesh.
bool OwnColours(const MeshData& mesh, const VertexLayoutElement& element)
{
    return element.attribute == VertexAttribute::Color && element.format == VertexElementFormat::Color
        && !mesh.colors.empty();
}

void CopyColours(std::uint8_t* destination, std::size_t stride, const Color* colours, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        StoreWordLittleEndian(destination + i * stride, colours[i].getPackedValueProperty());
    }
}

// Vertices [first, first + count) of one element; `element0` is where vertex 0's element goes.
void PackElement(const MeshData& mesh, const VertexLayoutElement& element, const FloatStream& direct,
    std::size_t first, std::size_t count, std::uint8_t* element0, std::size_t stride)
{
    std::uint8_t* destination = element0 + first * stride;
    if (direct.data != nullptr) {
        const FloatStream from{direct.data + first * direct.entrySize, direct.entrySize};
        CopyFloats(destination, stride, from, count, element.format);
        return;
    }
    if (OwnColours(mesh, element)) {
        CopyColours(destination, stride, mesh.colors.data() + first, count);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        StoreElement(destination + i * stride, element, mesh, first + i);
    }
}

}  // namespace

std::string Describe(AttributeMask mask)
{
    std::string text;
    for (unsigned a = 0; a < 8; ++a) {
        const auto attribute = static_cast<VertexAttribute>(a);
        if (!MaskHas(mask, attribute)) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += ToString(attribute);
    }
    return text;
}

InterleavedVertices Interleave(const MeshData& mesh, const VertexLayout& layout, MissingAttributePolicy policy)
{
    InterleavedVertices result;
    InterleaveInto(mesh, layout, policy, result);
    return result;
}

void InterleaveInto(const MeshData& mesh, const VertexLayout& layout, MissingAttributePolicy policy,
    InterleavedVertices& into)
{
    InterleaveInto(mesh, layout, policy, mesh.LargestIndex(), into);
}

void InterleaveInto(const MeshData& mesh, const VertexLayout& layout, MissingAttributePolicy policy,
    std::uint32_t largestIndex, InterleavedVertices& into)
{
    const std::vector<std::string> problems = mesh.Validate(largestIndex);
    if (!problems.empty()) {
        throw std::invalid_argument("Interleave: invalid mesh: " + problems.front());
    }
    const AttributeMask meshMask = mesh.Attributes();
    const auto dropped = static_cast<AttributeMask>(meshMask & ~layout.Attributes());
    AttributeMask missing = 0;
    if (!mesh.positions.empty()) {
        missing = static_cast<AttributeMask>(layout.Attributes() & ~meshMask);
        if (missing != 0 && policy == MissingAttributePolicy::Throw) {
            throw std::invalid_argument("Interleave: layout '" + layout.Name() + "' needs " + Describe(missing)
                + " which the mesh does not have");
        }
    }
    AttributeMask narrowed = 0;
    if (MaskHas(meshMask, VertexAttribute::Tangent)) {
        for (const VertexLayoutElement& element : layout.Elements()) {
            if (element.attribute == VertexAttribute::Tangent && element.format == VertexElementFormat::Vector3) {
                narrowed = AttributeBit(VertexAttribute::Tangent);
            }
        }
    }
    const auto byteSize = VertexByteSize(mesh.positions.size(), layout.Stride());
    if (!byteSize) {
        throw std::invalid_argument("Interleave: " + std::to_string(mesh.positions.size()) + " vertices of layout '"
            + layout.Name() + "' do not fit in a vertex buffer");
    }
    // Elements are packed without gaps (the layout's offsets), so each byte is written below.
    into.bytes.resize(static_cast<std::size_t>(*byteSize));
    into.vertexCount = static_cast<std::int32_t>(mesh.positions.size());
    into.stride = layout.Stride();
    into.missing = missing;
    into.dropped = dropped;
    into.narrowed = narrowed;

    const std::vector<VertexLayoutElement>& elements = layout.Elements();
    const std::vector<std::int32_t>& offsets = layout.Offsets();
    const auto stride = static_cast<std::size_t>(into.stride);
    std::vector<FloatStream> direct(elements.size());
    for (std::size_t e = 0; e < elements.size(); ++e) {
        direct[e] = DirectStream(mesh, elements[e]);
    }
    // One element at a time, so that plain float streams are copied as they
    // are, over a run of vertices short enough that its bytes stay in the
    // cache until the last element is written.
    constexpr std::size_t run = 256;
    const std::size_t vertexCount = mesh.positions.size();
    for (std::size_t first = 0; first < vertexCount; first += run) {
        const std::size_t count = std::min(run, vertexCount - first);
        for (std::size_t e = 0; e < elements.size(); ++e) {
            PackElement(mesh, elements[e], direct[e], first, count, into.bytes.data() + offsets[e], stride);
        }
    }
}

bool RepackAttribute(const MeshData& mesh, const VertexLayout& layout, VertexAttribute attribute, std::size_t first,
    std::size_t count, std::uint8_t* bytes)
{
    const std::vector<VertexLayoutElement>& elements = layout.Elements();
    for (std::size_t e = 0; e < elements.size(); ++e) {
        if (elements[e].attribute == attribute) {
            PackElement(mesh, elements[e], DirectStream(mesh, elements[e]), first, count,
                bytes + layout.Offsets()[e], static_cast<std::size_t>(layout.Stride()));
            return true;
        }
    }
    return false;
}

}  // namespace VraEngine::Graphics
