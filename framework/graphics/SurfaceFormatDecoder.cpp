#include "framework/graphics/SurfaceFormatDecoder.h"

#include "framework/graphics/DxtUtil.h"
#include "framework/math/PackedVectorChannels.h"
#include "framework/graphics/SurfaceFormat.h"
#include "framework/graphics/Texture.h"

#include <cstring>
#include <stdexcept>

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

namespace {

[[noreturn]] void ThrowIncompleteStorage()
{
    throw std::invalid_argument("SurfaceFormatDecoder: source storage is incomplete");
}

std::uint64_t ReadTexelBits(const std::uint8_t* texel, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | texel[i];
    }
    return value;
}

float Field(std::uint64_t bits, int shift, int width)
{
    return VRA::Internal::Math::UnpackUnsignedNormal(static_cast<std::uint32_t>(bits >> shift), (1u << width) - 1u);
}

float SignedNormalized(std::uint8_t byte)
{
    return VRA::Internal::Math::UnpackSignedNormal(byte, 8);
}

float FloatAt(const std::uint8_t* texel, int index)
{
    float value = 0;
    std::memcpy(&value, texel + 4 * index, sizeof value);
    return value;
}

// Exponent 31 is not special: it reads as a finite value, never an infinity or NaN.
float HalfAt(const std::uint8_t* texel, int index)
{
    return VRA::Internal::Math::HalfBitsToFloat(static_cast<std::uint16_t>(ReadTexelBits(texel + 2 * index, 2)));
}

void DecodeTexel(int format, const std::uint8_t* texel, float fill, float* out)
{
    const auto set = [out](float r, float g, float b, float a) {
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = a;
    };
    switch (static_cast<SurfaceFormat>(format)) {
    case SurfaceFormat::Color:
        set(texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f);
        return;
    case SurfaceFormat::Bgr565: {
        const std::uint64_t bits = ReadTexelBits(texel, 2);
        set(Field(bits, 11, 5), Field(bits, 5, 6), Field(bits, 0, 5), 1.0f);
        return;
    }
    case SurfaceFormat::Bgra5551: {
        const std::uint64_t bits = ReadTexelBits(texel, 2);
        set(Field(bits, 10, 5), Field(bits, 5, 5), Field(bits, 0, 5), Field(bits, 15, 1));
        return;
    }
    case SurfaceFormat::Bgra4444: {
        const std::uint64_t bits = ReadTexelBits(texel, 2);
        set(Field(bits, 8, 4), Field(bits, 4, 4), Field(bits, 0, 4), Field(bits, 12, 4));
        return;
    }
    case SurfaceFormat::NormalizedByte2:
        set(SignedNormalized(texel[0]), SignedNormalized(texel[1]), fill, 1.0f);
        return;
    case SurfaceFormat::NormalizedByte4:
        set(SignedNormalized(texel[0]), SignedNormalized(texel[1]), SignedNormalized(texel[2]),
            SignedNormalized(texel[3]));
        return;
    case SurfaceFormat::Rgba1010102: {
        const std::uint64_t bits = ReadTexelBits(texel, 4);
        set(Field(bits, 0, 10), Field(bits, 10, 10), Field(bits, 20, 10), Field(bits, 30, 2));
        return;
    }
    case SurfaceFormat::Rg32: {
        const std::uint64_t bits = ReadTexelBits(texel, 4);
        set(Field(bits, 0, 16), Field(bits, 16, 16), fill, 1.0f);
        return;
    }
    case SurfaceFormat::Rgba64: {
        const std::uint64_t bits = ReadTexelBits(texel, 8);
        set(Field(bits, 0, 16), Field(bits, 16, 16), Field(bits, 32, 16), Field(bits, 48, 16));
        return;
    }
    case SurfaceFormat::Alpha8:
        set(0.0f, 0.0f, 0.0f, texel[0] / 255.0f);
        return;
    case SurfaceFormat::Single:
        set(FloatAt(texel, 0), fill, fill, 1.0f);
        return;
    case SurfaceFormat::Vector2:
        set(FloatAt(texel, 0), FloatAt(texel, 1), fill, 1.0f);
        return;
    case SurfaceFormat::Vector4:
        set(FloatAt(texel, 0), FloatAt(texel, 1), FloatAt(texel, 2), FloatAt(texel, 3));
        return;
    case SurfaceFormat::HalfSingle:
        set(HalfAt(texel, 0), fill, fill, 1.0f);
        return;
    case SurfaceFormat::HalfVector2:
        set(HalfAt(texel, 0), HalfAt(texel, 1), fill, 1.0f);
        return;
    case SurfaceFormat::HalfVector4:
    case SurfaceFormat::HdrBlendable:
        set(HalfAt(texel, 0), HalfAt(texel, 1), HalfAt(texel, 2), HalfAt(texel, 3));
        return;
    default:
        throw std::runtime_error("SurfaceFormatDecoder: unsupported classic SurfaceFormat");
    }
}

std::vector<std::uint8_t> DecompressDxtLevel(int format, const std::uint8_t* data, std::uint64_t dataSize, int width,
                                             int height)
{
    constexpr auto mode = DxtEndpointExpansion::Default;
    switch (static_cast<SurfaceFormat>(format)) {
    case SurfaceFormat::Dxt1:
        return DxtUtil::DecompressDxt1(data, dataSize, width, height, mode);
    case SurfaceFormat::Dxt3:
        return DxtUtil::DecompressDxt3(data, dataSize, width, height, mode);
    default:
        return DxtUtil::DecompressDxt5(data, dataSize, width, height, mode);
    }
}

}  // namespace

bool SurfaceFormatDecoder::IsDxt(int format)
{
    return format >= static_cast<int>(SurfaceFormat::Dxt1) && format <= static_cast<int>(SurfaceFormat::Dxt5);
}

int SurfaceFormatDecoder::BytesPerTexel(int format)
{
    return Microsoft::Xna::Framework::Graphics::Texture::GetFormatSizeEXT(static_cast<SurfaceFormat>(format));
}

std::uint64_t SurfaceFormatDecoder::RawByteCount(int format, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return 0;
    }
    if (IsDxt(format)) {
        const std::uint64_t blocks =
            ((static_cast<std::uint64_t>(width) + 3) / 4) * ((static_cast<std::uint64_t>(height) + 3) / 4);
        return blocks * (format == static_cast<int>(SurfaceFormat::Dxt1) ? 8 : 16);
    }
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) *
           static_cast<std::uint64_t>(BytesPerTexel(format));
}

void SurfaceFormatDecoder::DecodePixels(int format, const std::uint8_t* data, std::uint64_t dataSize, int rowPitch,
                                        int width, int height, std::vector<std::uint8_t>& rgba,
                                        std::vector<float>& channels, MissingColorChannels missing)
{
    const int texelSize = BytesPerTexel(format);
    if (data == nullptr) {
        ThrowIncompleteStorage();
    }
    // A negative size would otherwise become a huge output length.
    if (width <= 0 || height <= 0) {
        rgba.clear();
        channels.clear();
        return;
    }
    if (dataSize < RawByteCount(format, width, height)) {
        ThrowIncompleteStorage();
    }
    const auto texelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (IsDxt(format)) {
        rgba = DecompressDxtLevel(format, data, dataSize, width, height);
        channels.resize(texelCount * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i) {
            channels[i] = rgba[i] / 255.0f;
        }
        return;
    }
    if (static_cast<std::int64_t>(texelSize) * width > rowPitch ||
        static_cast<std::uint64_t>(height) * static_cast<std::uint64_t>(rowPitch) > dataSize) {
        throw std::invalid_argument("SurfaceFormatDecoder: source row pitch is invalid");
    }
    rgba.resize(texelCount * 4);
    channels.resize(texelCount * 4);
    const float fill = missing == MissingColorChannels::One ? 1.0f : 0.0f;
    std::size_t out = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = data + static_cast<std::size_t>(y) * static_cast<std::size_t>(rowPitch);
        for (int x = 0; x < width; ++x) {
            DecodeTexel(format, row + static_cast<std::size_t>(x) * static_cast<std::size_t>(texelSize), fill,
                        &channels[out]);
            for (int c = 0; c < 4; ++c, ++out) {
                rgba[out] = static_cast<std::uint8_t>(VRA::Internal::Math::PackUnsignedNormal(channels[out], 255));
            }
        }
    }
}

}  // namespace VRA::Internal::Graphics
