#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// Where the 4 x 4 blocks of a rectangle of one DXT level lie.
struct DxtBlockRect {
    int blockX = 0;
    int blockY = 0;
    int blocksWide = 0;
    int blocksHigh = 0;
};

// 8 bytes a block for Dxt1, 16 for Dxt3 and Dxt5.
[[nodiscard]] int DxtBlockBytes(int surfaceFormat) noexcept;
[[nodiscard]] std::size_t DxtLevelBytes(int surfaceFormat, int width, int height) noexcept;
[[nodiscard]] metagl::CompressedInternalFormat S3tcFormatFor(int surfaceFormat) noexcept;

// False unless the rectangle lies inside the level and starts and ends on
// block edges (a rectangle may end on the level's last, partial block).
[[nodiscard]] bool TryDxtBlockRect(
    int x, int y, int width, int height, int levelWidth, int levelHeight, DxtBlockRect& rect) noexcept;

// Between a whole level's blocks and a tightly packed rectangle of blocks.
void CopyBlocksOutOfLevel(const std::uint8_t* level, int levelWidth, const DxtBlockRect& rect, int blockBytes,
    std::uint8_t* destination);
void CopyBlocksIntoLevel(std::uint8_t* level, int levelWidth, const DxtBlockRect& rect, int blockBytes,
    const std::uint8_t* source);

// RGBA8 texels, rows from the top; empty for no data or a size of 0.
[[nodiscard]] std::vector<std::uint8_t> DecodeDxtToRgba8(
    int surfaceFormat, const std::uint8_t* blocks, std::size_t length, int width, int height);

}  // namespace VRA::Internal::Renderers::VudoZI
