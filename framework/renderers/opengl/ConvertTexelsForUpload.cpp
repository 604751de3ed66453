#include "framework/renderers/opengl/ConvertTexelsForUpload.h"

#include <cstring>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr std::uint16_t kHalfOne = 0x3C00;
constexpr float kFloatOne = 1.0f;

template <typename T>
T LoadTexelWord(const std::uint8_t* source)
{
    T value;
    std::memcpy(&value, source, sizeof value);
    return value;
}

template <typename T>
void StoreTexelWord(std::uint8_t* destination, T value)
{
    std::memcpy(destination, &value, sizeof value);
}

std::vector<std::uint8_t> RotateTexels16(const std::uint8_t* texels, std::size_t count, unsigned bits)
{
    std::vector<std::uint8_t> out(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = LoadTexelWord<std::uint16_t>(texels + i * 2);
        StoreTexelWord(out.data() + i * 2,
            static_cast<std::uint16_t>(static_cast<unsigned>(value << bits) | (value >> (16u - bits))));
    }
    return out;
}

// Copies `present` channels of each texel and fills the rest of four with `one`.
template <typename Channel>
std::vector<std::uint8_t> WidenToFourChannels(
    const std::uint8_t* texels, std::size_t count, std::size_t present, Channel one)
{
    std::vector<std::uint8_t> out(count * 4 * sizeof(Channel));
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* texel = out.data() + i * 4 * sizeof(Channel);
        std::memcpy(texel, texels + i * present * sizeof(Channel), present * sizeof(Channel));
        for (std::size_t c = present; c < 4; ++c) {
            StoreTexelWord(texel + c * sizeof(Channel), one);
        }
    }
    return out;
}

std::vector<std::uint8_t> AlphaToBlackRgba(const std::uint8_t* texels, std::size_t count)
{
    std::vector<std::uint8_t> out(count * 4, 0);
    for (std::size_t i = 0; i < count; ++i) {
        out[i * 4 + 3] = texels[i];
    }
    return out;
}

}  // namespace

bool NeedsTexelConversion(int surfaceFormat) noexcept
{
    switch (surfaceFormat) {
    case 2: case 3: case 7: case 10: case 12: case 13: case 14: case 16: case 17: return true;
    default: return false;
    }
}

std::vector<std::uint8_t> ConvertTexelsForUpload(int surfaceFormat, const std::uint8_t* texels, std::size_t texelCount)
{
    if (texels == nullptr) {
        return {};
    }
    switch (surfaceFormat) {
    case 2: return RotateTexels16(texels, texelCount, 1);
    case 3: return RotateTexels16(texels, texelCount, 4);
    case 7: return WidenToFourChannels<std::int8_t>(texels, texelCount, 2, 127);
    case 10: return WidenToFourChannels<std::uint16_t>(texels, texelCount, 2, 65535);
    case 12: return AlphaToBlackRgba(texels, texelCount);
    case 13: return WidenToFourChannels<float>(texels, texelCount, 1, kFloatOne);
    case 14: return WidenToFourChannels<float>(texels, texelCount, 2, kFloatOne);
    case 16: return WidenToFourChannels<std::uint16_t>(texels, texelCount, 1, kHalfOne);
    case 17: return WidenToFourChannels<std::uint16_t>(texels, texelCount, 2, kHalfOne);
    default: return {};
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
