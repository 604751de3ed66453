#pragma once

#include "framework/graphics/DxtEndpointExpansion.h"

#include <cstdint>
#include <vector>

namespace VRA::Internal::Graphics {

// DXT1, DXT3 and DXT5 blocks to RGBA8 on the processor.
class DxtUtil {
public:
    DxtUtil() = delete;

    static void ConvertRgb565ToRgb888(std::uint16_t value, std::uint8_t& red, std::uint8_t& green,
                                      std::uint8_t& blue, DxtEndpointExpansion mode);

    // One block at data + offset, which advances past it. No bounds checks:
    // the caller guarantees the block's bytes and a width x height x 4
    // destination; texels outside the image are dropped.
    static void DecompressDxt1Block(const std::uint8_t* data, std::uint64_t& offset, int blockX, int blockY,
                                    int width, int height, std::uint8_t* destination, DxtEndpointExpansion mode);
    static void DecompressDxt3Block(const std::uint8_t* data, std::uint64_t& offset, int blockX, int blockY,
                                    int width, int height, std::uint8_t* destination, DxtEndpointExpansion mode);
    static void DecompressDxt5Block(const std::uint8_t* data, std::uint64_t& offset, int blockX, int blockY,
                                    int width, int height, std::uint8_t* destination, DxtEndpointExpansion mode);

    // width x height x 4 bytes, rows from the top; empty for a size of 0 or less.
    static std::vector<std::uint8_t> DecompressDxt1(const std::uint8_t* data, std::uint64_t dataSize, int width,
                                                    int height, DxtEndpointExpansion mode);
    static std::vector<std::uint8_t> DecompressDxt3(const std::uint8_t* data, std::uint64_t dataSize, int width,
                                                    int height, DxtEndpointExpansion mode);
    static std::vector<std::uint8_t> DecompressDxt5(const std::uint8_t* data, std::uint64_t dataSize, int width,
                                                    int height, DxtEndpointExpansion mode);
};

}  // namespace VRA::Internal::Graphics
