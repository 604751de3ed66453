#pragma once

// The packed stream form of the stock vertex types: floats as 4 bytes each, a
// colour as its bytes R, G, B, A, fields in declaration order. Internal to
// the sources that upload stock vertices.

#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/VertexPositionColorTexture.h"
#include "framework/graphics/VertexPositionNormalTangentTexture.h"
#include "framework/graphics/VertexPositionNormalTangentTextureSkinned.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/VertexPositionNormalTextureSkinned.h"
#include "framework/graphics/VertexPositionTexture.h"
#include "framework/math/Vector4.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Vector4;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;
using Microsoft::Xna::Framework::Graphics::VertexPositionColorTexture;
using Microsoft::Xna::Framework::Graphics::VertexPositionNormalTangentTexture;
using Microsoft::Xna::Framework::Graphics::VertexPositionNormalTangentTextureSkinned;
using Microsoft::Xna::Framework::Graphics::VertexPositionNormalTexture;
using Microsoft::Xna::Framework::Graphics::VertexPositionNormalTextureSkinned;
using Microsoft::Xna::Framework::Graphics::VertexPositionTexture;

// Writes and reads the packed stream form: floats as 4 bytes each, a color as
// its bytes R, G, B, A.
class PackedWriter {
public:
    explicit PackedWriter(std::uint8_t* out) : out_(out) {}
    void Put(float value) { Bytes(&value, 4); }
    void Put(const Vector2& v) { Put(v.X), Put(v.Y); }
    void Put(const Vector3& v) { Put(v.X), Put(v.Y), Put(v.Z); }
    void Put(const Vector4& v) { Put(v.X), Put(v.Y), Put(v.Z), Put(v.W); }
    void Put(const Color& c)
    {
        const std::uint8_t bytes[4] = {c.getRProperty(), c.getGProperty(), c.getBProperty(), c.getAProperty()};
        Bytes(bytes, 4);
    }
    void Put(const std::array<std::uint8_t, 4>& bytes) { Bytes(bytes.data(), 4); }

private:
    void Bytes(const void* source, std::size_t count)
    {
        std::memcpy(out_, source, count);
        out_ += count;
    }
    std::uint8_t* out_;
};

class PackedReader {
public:
    explicit PackedReader(const std::uint8_t* in) : in_(in) {}
    void Get(float& value) { Bytes(&value, 4); }
    void Get(Vector2& v) { Get(v.X), Get(v.Y); }
    void Get(Vector3& v) { Get(v.X), Get(v.Y), Get(v.Z); }
    void Get(Vector4& v) { Get(v.X), Get(v.Y), Get(v.Z), Get(v.W); }
    void Get(Color& c)
    {
        std::uint8_t bytes[4];
        Bytes(bytes, 4);
        c = Color(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    void Get(std::array<std::uint8_t, 4>& bytes) { Bytes(bytes.data(), 4); }

private:
    void Bytes(void* target, std::size_t count)
    {
        std::memcpy(target, in_, count);
        in_ += count;
    }
    const std::uint8_t* in_;
};

// Visits the fields of a stock vertex (const or not) in declaration order.
template <typename Visitor, typename Vertex>
void Fields(Visitor& v, Vertex& x)
{
    using T = std::remove_const_t<Vertex>;
    if constexpr (std::is_same_v<T, VertexPositionColor>) {
        v(x.Position), v(x.Color);
    } else if constexpr (std::is_same_v<T, VertexPositionColorTexture>) {
        v(x.Position), v(x.Color), v(x.TextureCoordinate);
    } else if constexpr (std::is_same_v<T, VertexPositionNormalTexture>) {
        v(x.Position), v(x.Normal), v(x.TextureCoordinate);
    } else if constexpr (std::is_same_v<T, VertexPositionTexture>) {
        v(x.Position), v(x.TextureCoordinate);
    } else if constexpr (std::is_same_v<T, VertexPositionNormalTextureSkinned>) {
        v(x.Position), v(x.Normal), v(x.TextureCoordinate), v(x.BlendWeight), v(x.BlendIndices);
    } else if constexpr (std::is_same_v<T, VertexPositionNormalTangentTexture>) {
        v(x.Position), v(x.Normal), v(x.Tangent), v(x.TextureCoordinate);
    } else {
        static_assert(std::is_same_v<T, VertexPositionNormalTangentTextureSkinned>);
        v(x.Position), v(x.Normal), v(x.Tangent), v(x.TextureCoordinate), v(x.BlendWeight), v(x.BlendIndices);
    }
}

template <typename T>
std::size_t PackedSize()
{
    return static_cast<std::size_t>(T::getVertexDeclarationStatic().getVertexStrideProperty());
}

// Packs count vertices into out, which holds count × PackedSize<T>() bytes.
template <typename T>
void PackInto(const T* data, int count, std::uint8_t* out)
{
    const std::size_t size = PackedSize<T>();
    for (int i = 0; i < count; ++i) {
        PackedWriter writer(out + size * static_cast<std::size_t>(i));
        auto put = [&writer](const auto& field) { writer.Put(field); };
        Fields(put, data[i]);
    }
}

}  // namespace VRA::Internal::Graphics
