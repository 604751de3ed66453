#pragma once

#include "framework/math/Color.h"

#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace VRA::Internal::Graphics {

// How one element of a typed texture transfer maps to texel bytes: packed
// types through their packed value, plain numbers and vectors by their bits.
// Bytes are little-endian, the lowest address least significant.
template <typename T>
concept PackedTextureElement = requires(T element, const T& constElement) {
    constElement.getPackedValueProperty();
    element.setPackedValueProperty(constElement.getPackedValueProperty());
};

template <typename T>
concept PlainTextureElement = !PackedTextureElement<T> && std::is_trivially_copyable_v<T> &&
                              (std::same_as<T, float> || std::same_as<T, unsigned short> ||
                               requires(T element) { element.X; });

template <typename T>
concept TextureElement = PackedTextureElement<T> || PlainTextureElement<T>;

template <typename T>
constexpr int TextureElementWidth()
{
    if constexpr (PackedTextureElement<T>) {
        return static_cast<int>(sizeof(decltype(std::declval<const T&>().getPackedValueProperty())));
    } else {
        return static_cast<int>(sizeof(T));
    }
}

template <TextureElement T>
struct TextureElementBytes {
    // Packed types carry more than their value (a vtable), so the width is the value's.
    static constexpr int Width = TextureElementWidth<T>();

    static void Store(const T& element, std::uint8_t* bytes)
    {
        if constexpr (PackedTextureElement<T>) {
            auto value = element.getPackedValueProperty();
            for (std::size_t i = 0; i < sizeof(value); ++i) {
                bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
            }
        } else {
            std::memcpy(bytes, &element, sizeof(T));
        }
    }

    static void Load(T& element, const std::uint8_t* bytes)
    {
        if constexpr (PackedTextureElement<T>) {
            using Packed = decltype(element.getPackedValueProperty());
            Packed value = 0;
            for (std::size_t i = 0; i < sizeof(Packed); ++i) {
                value = static_cast<Packed>(value | static_cast<Packed>(bytes[i]) << (8 * i));
            }
            element.setPackedValueProperty(value);
        } else {
            std::memcpy(&element, bytes, sizeof(T));
        }
    }
};

// Color texels as R, G, B, A bytes, the layout every Color-format level uses.
inline std::vector<std::uint8_t> ColorsToRgba(const Microsoft::Xna::Framework::Color* colors, std::size_t count)
{
    std::vector<std::uint8_t> rgba(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        rgba[4 * i] = colors[i].getRProperty();
        rgba[4 * i + 1] = colors[i].getGProperty();
        rgba[4 * i + 2] = colors[i].getBProperty();
        rgba[4 * i + 3] = colors[i].getAProperty();
    }
    return rgba;
}

inline void RgbaToColors(const std::uint8_t* rgba, std::size_t count, Microsoft::Xna::Framework::Color* colors)
{
    for (std::size_t i = 0; i < count; ++i) {
        colors[i] = Microsoft::Xna::Framework::Color(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]);
    }
}

}  // namespace VRA::Internal::Graphics
