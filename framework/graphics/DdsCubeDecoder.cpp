#include "framework/graphics/DdsCubeDecoder.h"

#include "framework/graphics/DdsHeader.h"
#include "framework/graphics/DxtUtil.h"
#include "runtime/FormatException.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>

namespace VRA::Internal::Graphics {

namespace {

constexpr std::uint32_t kLargestFace = 16384;
constexpr std::uint32_t kCapsTexture = 0x1000;
constexpr std::uint32_t kCapsMipmap = 0x400000;
constexpr std::uint32_t kCaps2CubeMap = 0x200;
constexpr std::uint32_t kCaps2AllFaces = 0xFC00;
constexpr std::uint32_t kCaps2CubeBits = kCaps2CubeMap | kCaps2AllFaces;

enum class DdsCubeFormat { Dxt1, Dxt3, Dxt5, Rgb888, Bgr888 };

class DdsCubeChecks {
public:
    explicit DdsCubeChecks(const std::string& context) : prefix_(context + ": ") {}

    [[noreturn]] void notSupported(const std::string& text) const
    {
        throw System::NotSupportedException(prefix_ + text);
    }
    [[noreturn]] void badFormat(const std::string& text) const { throw System::FormatException(prefix_ + text); }

private:
    std::string prefix_;
};

void CheckCaps2(std::uint32_t caps2, const DdsCubeChecks& checks)
{
    if (caps2 != 0 && (caps2 & kCaps2CubeMap) == 0) {
        checks.notSupported("invalid DDS caps2");
    }
    if (caps2 == 0) {
        throw System::FormatException("This file does not contain cube data!");
    }
    if ((caps2 & ~std::uint32_t{0xFE00}) != 0) {
        checks.notSupported("invalid DDS caps2");
    }
    if ((caps2 & kCaps2CubeBits) != kCaps2CubeBits) {
        checks.badFormat("cube map does not declare all six faces; VRA decodes complete cube maps only");
    }
}

DdsCubeFormat PixelFormatOf(const DdsHeader& header, const DdsCubeChecks& checks)
{
    const std::string unsupported =
        "unsupported DDS pixel format (supported cube formats are DXT1/DXT3/DXT5 and RGB888/BGR888)";
    const std::uint32_t flags = header.pixelFormatFlags();
    if ((flags & 0x4) != 0) {
        if (header.hasFourCc("DXT1")) {
            return DdsCubeFormat::Dxt1;
        }
        if (header.hasFourCc("DXT3")) {
            return DdsCubeFormat::Dxt3;
        }
        if (header.hasFourCc("DXT5")) {
            return DdsCubeFormat::Dxt5;
        }
        checks.notSupported(unsupported);
    }
    if ((flags & 0x40) == 0 || header.rgbBitCount() != 24 || header.alphaMask() != 0 ||
        header.greenMask() != 0x0000FF00) {
        checks.notSupported(unsupported);
    }
    const std::uint32_t red = header.redMask();
    const std::uint32_t blue = header.blueMask();
    if (red == 0x000000FF && blue == 0x00FF0000) {
        return DdsCubeFormat::Rgb888;
    }
    if (red == 0x00FF0000 && blue == 0x000000FF) {
        return DdsCubeFormat::Bgr888;
    }
    checks.notSupported("unsupported 24-bit DDS channel masks (only byte-aligned RGB888 and BGR888 are supported)");
}

std::uint32_t FullChainLength(std::uint32_t size)
{
    std::uint32_t levels = 1;
    while (size > 1) {
        size /= 2;
        ++levels;
    }
    return levels;
}

std::uint64_t StoredLevelBytes(DdsCubeFormat format, std::uint64_t edge)
{
    const std::uint64_t blocks = ((edge + 3) / 4) * ((edge + 3) / 4);
    switch (format) {
    case DdsCubeFormat::Dxt1:
        return blocks * 8;
    case DdsCubeFormat::Dxt3:
    case DdsCubeFormat::Dxt5:
        return blocks * 16;
    default:
        return edge * edge * 3;
    }
}

std::vector<std::uint8_t> DecodeLevel(DdsCubeFormat format, const std::uint8_t* level, std::uint64_t stored, int edge)
{
    constexpr auto mode = DxtEndpointExpansion::Default;
    switch (format) {
    case DdsCubeFormat::Dxt1:
        return DxtUtil::DecompressDxt1(level, stored, edge, edge, mode);
    case DdsCubeFormat::Dxt3:
        return DxtUtil::DecompressDxt3(level, stored, edge, edge, mode);
    case DdsCubeFormat::Dxt5:
        return DxtUtil::DecompressDxt5(level, stored, edge, edge, mode);
    default:
        break;
    }
    const bool bgr = format == DdsCubeFormat::Bgr888;
    const auto texels = static_cast<std::size_t>(edge) * static_cast<std::size_t>(edge);
    std::vector<std::uint8_t> rgba(texels * 4);
    for (std::size_t i = 0; i < texels; ++i) {
        const std::uint8_t* texel = level + i * 3;
        rgba[i * 4] = bgr ? texel[2] : texel[0];
        rgba[i * 4 + 1] = texel[1];
        rgba[i * 4 + 2] = bgr ? texel[0] : texel[2];
        rgba[i * 4 + 3] = 255;
    }
    return rgba;
}

}  // namespace

DecodedDdsCube DecodeDdsCube(const std::uint8_t* data, std::uint64_t size, const std::string& context,
                             std::uint64_t budget)
{
    const DdsCubeChecks checks(context);
    if (data == nullptr || size < DdsHeader::Bytes || !DdsHeader(data).hasMagic()) {
        checks.notSupported("not a DDS stream");
    }
    const DdsHeader header(data);
    if (header.headerSize() != 124) {
        checks.notSupported("invalid DDS header");
    }
    if ((header.flags() & 0x6) != 0x6) {
        checks.notSupported("invalid DDS flags");
    }
    if (header.pixelFormatSize() != 32) {
        checks.notSupported("bogus DDS pixel format size");
    }
    const std::uint32_t caps = header.caps();
    if ((caps & kCapsTexture) == 0) {
        checks.notSupported("not a texture");
    }
    CheckCaps2(header.caps2(), checks);
    const std::uint32_t storedMipCount = header.mipMapCount();
    const std::uint32_t levelCount = (caps & kCapsMipmap) != 0 && storedMipCount != 0 ? storedMipCount : 1;

    const DdsCubeFormat format = PixelFormatOf(header, checks);
    const std::uint32_t height = header.height();
    const std::uint32_t width = header.width();
    if (width != height) {
        checks.badFormat("cube map faces must be square");
    }
    if (width == 0) {
        checks.badFormat("cube map faces must have a positive size");
    }
    if (width > kLargestFace) {
        checks.badFormat("cube map face is " + std::to_string(width) +
                         " texels; the largest this decoder can represent is " + std::to_string(kLargestFace));
    }
    const std::uint32_t fullChain = FullChainLength(width);
    if (levelCount > fullChain) {
        checks.badFormat("declares " + std::to_string(levelCount) + " mip levels, but a " + std::to_string(width) +
                         "-texel face has at most " + std::to_string(fullChain));
    }
    std::uint64_t decodedBytes = 0;
    for (std::uint64_t k = 0, edge = width; k < levelCount; ++k, edge = std::max<std::uint64_t>(1, edge / 2)) {
        decodedBytes += 24 * edge * edge;
    }
    if (decodedBytes > budget) {
        checks.badFormat("cube map decodes to " + std::to_string(decodedBytes) + " bytes of RGBA across six faces and " +
                         std::to_string(levelCount) + " mip level(s), above the " + std::to_string(budget) +
                         "-byte decoded-output budget. Refused before allocating anything.");
    }

    DecodedDdsCube cube;
    cube.size = static_cast<std::int32_t>(width);
    cube.levelCount = static_cast<std::int32_t>(levelCount);
    std::uint64_t offset = DdsHeader::Bytes;
    for (auto& face : cube.faces) {
        face.reserve(levelCount);
        for (std::uint64_t k = 0, edge = width; k < levelCount; ++k, edge = std::max<std::uint64_t>(1, edge / 2)) {
            const std::uint64_t stored = StoredLevelBytes(format, edge);
            if (size - offset < stored) {
                checks.badFormat("truncated DDS stream");
            }
            face.push_back(DecodeLevel(format, data + offset, stored, static_cast<int>(edge)));
            offset += stored;
        }
    }
    return cube;
}

}  // namespace VRA::Internal::Graphics
