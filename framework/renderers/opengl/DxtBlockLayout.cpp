#include "framework/renderers/opengl/DxtBlockLayout.h"

#include "framework/graphics/DxtUtil.h"

#include <cstring>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

int BlocksAcross(int texels) noexcept
{
    return texels <= 0 ? 0 : (texels + 3) / 4;
}

bool BlockEdgeOrLevelEnd(int start, int extent, int levelExtent) noexcept
{
    return extent % 4 == 0 || start + extent == levelExtent;
}

}  // namespace

int DxtBlockBytes(int surfaceFormat) noexcept
{
    return surfaceFormat == 4 ? 8 : 16;
}

std::size_t DxtLevelBytes(int surfaceFormat, int width, int height) noexcept
{
    return static_cast<std::size_t>(BlocksAcross(width)) * static_cast<std::size_t>(BlocksAcross(height))
        * static_cast<std::size_t>(DxtBlockBytes(surfaceFormat));
}

metagl::CompressedInternalFormat S3tcFormatFor(int surfaceFormat) noexcept
{
    switch (surfaceFormat) {
    case 4: return metagl::CompressedInternalFormat::COMPRESSED_RGBA_S3TC_DXT1_EXT;
    case 5: return metagl::CompressedInternalFormat::COMPRESSED_RGBA_S3TC_DXT3_EXT;
    default: return metagl::CompressedInternalFormat::COMPRESSED_RGBA_S3TC_DXT5_EXT;
    }
}

bool TryDxtBlockRect(int x, int y, int width, int height, int levelWidth, int levelHeight, DxtBlockRect& rect) noexcept
{
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > levelWidth || height > levelHeight
        || x > levelWidth - width || y > levelHeight - height) {
        return false;
    }
    if (x % 4 != 0 || y % 4 != 0 || !BlockEdgeOrLevelEnd(x, width, levelWidth)
        || !BlockEdgeOrLevelEnd(y, height, levelHeight)) {
        return false;
    }
    rect = {x / 4, y / 4, BlocksAcross(width), BlocksAcross(height)};
    return true;
}

void CopyBlocksOutOfLevel(
    const std::uint8_t* level, int levelWidth, const DxtBlockRect& rect, int blockBytes, std::uint8_t* destination)
{
    const auto rowBytes = static_cast<std::size_t>(rect.blocksWide) * static_cast<std::size_t>(blockBytes);
    const auto levelRowBytes = static_cast<std::size_t>(BlocksAcross(levelWidth)) * static_cast<std::size_t>(blockBytes);
    for (int row = 0; row < rect.blocksHigh; ++row) {
        const std::size_t from = static_cast<std::size_t>(rect.blockY + row) * levelRowBytes
            + static_cast<std::size_t>(rect.blockX) * static_cast<std::size_t>(blockBytes);
        std::memcpy(destination + static_cast<std::size_t>(row) * rowBytes, level + from, rowBytes);
    }
}

void CopyBlocksIntoLevel(
    std::uint8_t* level, int levelWidth, const DxtBlockRect& rect, int blockBytes, const std::uint8_t* source)
{
    const auto rowBytes = static_cast<std::size_t>(rect.blocksWide) * static_cast<std::size_t>(blockBytes);
    const auto levelRowBytes = static_cast<std::size_t>(BlocksAcross(levelWidth)) * static_cast<std::size_t>(blockBytes);
    for (int row = 0; row < rect.blocksHigh; ++row) {
        const std::size_t to = static_cast<std::size_t>(rect.blockY + row) * levelRowBytes
            + static_cast<std::size_t>(rect.blockX) * static_cast<std::size_t>(blockBytes);
        std::memcpy(level + to, source + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
}

std::vector<std::uint8_t> DecodeDxtToRgba8(
    int surfaceFormat, const std::uint8_t* blocks, std::size_t length, int width, int height)
{
    using Graphics::DxtEndpointExpansion;
    using Graphics::DxtUtil;
    if (blocks == nullptr || length < DxtLevelBytes(surfaceFormat, width, height)) {
        return {};
    }
    switch (surfaceFormat) {
    case 4: return DxtUtil::DecompressDxt1(blocks, length, width, height, DxtEndpointExpansion::Default);
    case 5: return DxtUtil::DecompressDxt3(blocks, length, width, height, DxtEndpointExpansion::Default);
    default: return DxtUtil::DecompressDxt5(blocks, length, width, height, DxtEndpointExpansion::Default);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
