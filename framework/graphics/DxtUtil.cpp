#include "framework/graphics/DxtUtil.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Graphics {

namespace {

// Exact palette values are kept in 1/11718 of an 8-bit step: 11718 is
// 31 x 378 and 63 x 186, so widened 5- and 6-bit values and their halves and
// thirds are whole numbers.
constexpr std::int64_t kExactUnit = 11718;
constexpr std::int64_t kExactFullScale = 255 * kExactUnit;
constexpr std::int64_t kFiveBitStep = 255 * 378;
constexpr std::int64_t kSixBitStep = 255 * 186;

constexpr int kDitherThreshold[4][4] = {
    {0, 8, 2, 10},
    {6, 14, 4, 12},
    {3, 11, 1, 9},
    {5, 13, 7, 15},
};

enum class DxtKind { Dxt1, Dxt3, Dxt5 };

struct BlockTexels {
    std::int64_t colour[16][3];
    std::uint8_t transparent[16];
};

struct RgbaTexel {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
};

std::uint16_t ReadDxtUint16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t ReadDxtUint32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(ReadDxtUint16(bytes)) | static_cast<std::uint32_t>(ReadDxtUint16(bytes + 2))
                                                                  << 16;
}

std::uint8_t WidenFiveBits(int x)
{
    const int t = x * 255 + 16;
    return static_cast<std::uint8_t>((t + (t >> 5)) >> 5);
}

std::uint8_t WidenSixBits(int x)
{
    const int t = x * 255 + 32;
    return static_cast<std::uint8_t>((t + (t >> 6)) >> 6);
}

bool IsExact(DxtEndpointExpansion mode)
{
    return mode == DxtEndpointExpansion::Exact;
}

// Calls store(column, row, x, y) for each texel of the block inside the image.
template <class Store>
void ForEachTexelInside(int blockX, int blockY, int width, int height, Store store)
{
    for (int row = 0; row < 4; ++row) {
        const int y = blockY * 4 + row;
        if (y >= height) {
            return;
        }
        for (int column = 0; column < 4; ++column) {
            const int x = blockX * 4 + column;
            if (x < width) {
                store(row * 4 + column, x, y);
            }
        }
    }
}

void StoreTexel(std::uint8_t* destination, int width, int x, int y, RgbaTexel texel)
{
    std::uint8_t* out = destination + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x)) *
                                          4;
    out[0] = texel.r;
    out[1] = texel.g;
    out[2] = texel.b;
    out[3] = texel.a;
}

// ---- Default mode -------------------------------------------------------

std::array<RgbaTexel, 4> DefaultPalette(std::uint16_t colour0, std::uint16_t colour1, bool fourColours)
{
    std::array<RgbaTexel, 4> palette{};
    DxtUtil::ConvertRgb565ToRgb888(colour0, palette[0].r, palette[0].g, palette[0].b, DxtEndpointExpansion::Default);
    DxtUtil::ConvertRgb565ToRgb888(colour1, palette[1].r, palette[1].g, palette[1].b, DxtEndpointExpansion::Default);
    palette[0].a = palette[1].a = palette[2].a = 255;
    const auto mix = [](int a, int b, int weightA, int weightB, int divisor) {
        return static_cast<std::uint8_t>((weightA * a + weightB * b) / divisor);
    };
    if (fourColours) {
        palette[2] = {mix(palette[0].r, palette[1].r, 2, 1, 3), mix(palette[0].g, palette[1].g, 2, 1, 3),
                      mix(palette[0].b, palette[1].b, 2, 1, 3), 255};
        palette[3] = {mix(palette[0].r, palette[1].r, 1, 2, 3), mix(palette[0].g, palette[1].g, 1, 2, 3),
                      mix(palette[0].b, palette[1].b, 1, 2, 3), 255};
    } else {
        palette[2] = {static_cast<std::uint8_t>((palette[0].r + palette[1].r) >> 1),
                      static_cast<std::uint8_t>((palette[0].g + palette[1].g) >> 1),
                      static_cast<std::uint8_t>((palette[0].b + palette[1].b) >> 1), 255};
        palette[3] = {0, 0, 0, 0};
    }
    return palette;
}

std::array<std::uint8_t, 8> DefaultDxt5Alphas(int alpha0, int alpha1)
{
    std::array<std::uint8_t, 8> alphas{};
    alphas[0] = static_cast<std::uint8_t>(alpha0);
    alphas[1] = static_cast<std::uint8_t>(alpha1);
    if (alpha0 > alpha1) {
        for (int d = 2; d < 8; ++d) {
            alphas[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(((8 - d) * alpha0 + (d - 1) * alpha1) / 7);
        }
    } else {
        for (int d = 2; d < 6; ++d) {
            alphas[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(((6 - d) * alpha0 + (d - 1) * alpha1) / 5);
        }
        alphas[6] = 0;
        alphas[7] = 255;
    }
    return alphas;
}

// ---- Exact mode ---------------------------------------------------------

struct ExactColour {
    std::int64_t rgb[3];
};

ExactColour ExactEndpoint(std::uint16_t colour)
{
    return ExactColour{{((colour >> 11) & 31) * kFiveBitStep, ((colour >> 5) & 63) * kSixBitStep,
                        (colour & 31) * kFiveBitStep}};
}

struct ExactPalette {
    ExactColour colour[4];
    bool threeColours;
};

ExactPalette ExactPaletteOf(std::uint16_t colour0, std::uint16_t colour1)
{
    ExactPalette palette{};
    palette.colour[0] = ExactEndpoint(colour0);
    palette.colour[1] = ExactEndpoint(colour1);
    palette.threeColours = colour1 >= colour0;
    for (int c = 0; c < 3; ++c) {
        const std::int64_t p0 = palette.colour[0].rgb[c];
        const std::int64_t p1 = palette.colour[1].rgb[c];
        if (palette.threeColours) {
            palette.colour[2].rgb[c] = (p0 + p1) / 2;
            palette.colour[3].rgb[c] = 0;
        } else {
            palette.colour[2].rgb[c] = (2 * p0 + p1) / 3;
            palette.colour[3].rgb[c] = (p0 + 2 * p1) / 3;
        }
    }
    return palette;
}

BlockTexels ExactBlockTexels(std::uint16_t colour0, std::uint16_t colour1, std::uint32_t indices)
{
    const ExactPalette palette = ExactPaletteOf(colour0, colour1);
    BlockTexels block{};
    for (int i = 0; i < 16; ++i) {
        const int index = static_cast<int>((indices >> (2 * i)) & 3);
        std::copy(std::begin(palette.colour[index].rgb), std::end(palette.colour[index].rgb), block.colour[i]);
        block.transparent[i] = palette.threeColours && index == 3 ? 1 : 0;
    }
    return block;
}

bool ColourLess(const std::int64_t* a, const std::int64_t* b)
{
    return std::lexicographical_compare(a, a + 3, b, b + 3);
}

// v x levels / (255 x 11718), to the nearest integer with ties to even.
int QuantizeExact(std::int64_t value, int levels)
{
    const std::int64_t numerator = value * levels;
    std::int64_t quotient = numerator / kExactFullScale;
    const std::int64_t twiceRemainder = 2 * (numerator % kExactFullScale);
    if (twiceRemainder > kExactFullScale || (twiceRemainder == kExactFullScale && (quotient & 1) != 0)) {
        ++quotient;
    }
    return static_cast<int>(std::clamp<std::int64_t>(quotient, 0, levels));
}

std::uint16_t QuantizeToRgb565(const std::int64_t* colour)
{
    return static_cast<std::uint16_t>(QuantizeExact(colour[0], 31) << 11 | QuantizeExact(colour[1], 63) << 5 |
                                      QuantizeExact(colour[2], 31));
}

std::int64_t SquaredDistance(const std::int64_t* a, const std::int64_t* b)
{
    std::int64_t sum = 0;
    for (int c = 0; c < 3; ++c) {
        sum += (a[c] - b[c]) * (a[c] - b[c]);
    }
    return sum;
}

// Partial images are re-quantized between their extreme colours so that the
// visible texels of every block see the same palette rule.
void RefitPartialBlock(BlockTexels& block)
{
    int greatest = -1;
    int smallest = -1;
    for (int i = 0; i < 16; ++i) {
        if (block.transparent[i] != 0) {
            continue;
        }
        if (greatest < 0 || ColourLess(block.colour[greatest], block.colour[i])) {
            greatest = i;
        }
        if (smallest < 0 || ColourLess(block.colour[i], block.colour[smallest])) {
            smallest = i;
        }
    }
    if (greatest < 0) {
        return;
    }
    const ExactPalette palette =
        ExactPaletteOf(QuantizeToRgb565(block.colour[greatest]), QuantizeToRgb565(block.colour[smallest]));
    for (int i = 0; i < 16; ++i) {
        if (block.transparent[i] != 0) {
            continue;
        }
        int best = 0;
        std::int64_t bestDistance = SquaredDistance(block.colour[i], palette.colour[0].rgb);
        for (int entry = 1; entry < 4; ++entry) {
            const std::int64_t distance = SquaredDistance(block.colour[i], palette.colour[entry].rgb);
            if (distance < bestDistance) {
                best = entry;
                bestDistance = distance;
            }
        }
        std::copy(std::begin(palette.colour[best].rgb), std::end(palette.colour[best].rgb), block.colour[i]);
    }
}

int DitherThresholdAt(int x, int y, int width)
{
    const int shift = (y % 2 == 0) ? 0 : ((-width % 4) + 4) % 4;
    return kDitherThreshold[y % 4][(x + shift) % 4];
}

// numerator / divisor, rounded up where the fraction beats the threshold.
std::uint8_t DitherFraction(std::int64_t numerator, std::int64_t divisor, int threshold)
{
    std::int64_t value = numerator / divisor;
    if (32 * (numerator % divisor) >= (2 * threshold + 1) * divisor) {
        ++value;
    }
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, 255));
}

std::uint8_t ExactDxt5Alpha(int alpha0, int alpha1, int index, int threshold)
{
    if (index == 0) {
        return static_cast<std::uint8_t>(alpha0);
    }
    if (index == 1) {
        return static_cast<std::uint8_t>(alpha1);
    }
    if (alpha0 > alpha1) {
        return DitherFraction((8 - index) * alpha0 + (index - 1) * alpha1, 7, threshold);
    }
    if (index <= 5) {
        return DitherFraction((6 - index) * alpha0 + (index - 1) * alpha1, 5, threshold);
    }
    return index == 6 ? 0 : 255;
}

// ---- One block of any kind ---------------------------------------------

// Alpha of texel i from the bytes before the colour block, for DXT3 and DXT5.
struct AlphaBlock {
    DxtKind kind;
    const std::uint8_t* bytes;
    // DXT5: the 48-bit field of 3-bit indices.
    std::uint64_t indexBits;

    static AlphaBlock At(DxtKind kind, const std::uint8_t* bytes)
    {
        std::uint64_t bits = 0;
        if (kind == DxtKind::Dxt5) {
            for (int k = 7; k >= 2; --k) {
                bits = bits << 8 | bytes[k];
            }
        }
        return AlphaBlock{kind, bytes, bits};
    }
    int explicitAlpha(int i) const
    {
        const std::uint8_t packed = bytes[i / 2];
        return ((i % 2 == 0) ? (packed & 0x0F) : (packed >> 4)) * 17;
    }
    int interpolatedIndex(int i) const { return static_cast<int>((indexBits >> (3 * i)) & 7); }
};

void DecodeDefaultBlock(const std::uint8_t* colourBlock, const AlphaBlock& alpha, int blockX, int blockY, int width,
                        int height, std::uint8_t* destination)
{
    const std::uint16_t colour0 = ReadDxtUint16(colourBlock);
    const std::uint16_t colour1 = ReadDxtUint16(colourBlock + 2);
    const std::uint32_t indices = ReadDxtUint32(colourBlock + 4);
    const std::array<RgbaTexel, 4> palette =
        DefaultPalette(colour0, colour1, alpha.kind != DxtKind::Dxt1 || colour0 > colour1);
    std::array<std::uint8_t, 8> dxt5Alphas{};
    if (alpha.kind == DxtKind::Dxt5) {
        dxt5Alphas = DefaultDxt5Alphas(alpha.bytes[0], alpha.bytes[1]);
    }
    ForEachTexelInside(blockX, blockY, width, height, [&](int i, int x, int y) {
        RgbaTexel texel = palette[(indices >> (2 * i)) & 3];
        if (alpha.kind == DxtKind::Dxt3) {
            texel.a = static_cast<std::uint8_t>(alpha.explicitAlpha(i));
        } else if (alpha.kind == DxtKind::Dxt5) {
            texel.a = dxt5Alphas[static_cast<std::size_t>(alpha.interpolatedIndex(i))];
        }
        StoreTexel(destination, width, x, y, texel);
    });
}

void DecodeExactBlock(const std::uint8_t* colourBlock, const AlphaBlock& alpha, int blockX, int blockY, int width,
                      int height, std::uint8_t* destination)
{
    BlockTexels block =
        ExactBlockTexels(ReadDxtUint16(colourBlock), ReadDxtUint16(colourBlock + 2), ReadDxtUint32(colourBlock + 4));
    if (width % 4 != 0 || height % 4 != 0) {
        RefitPartialBlock(block);
    }
    ForEachTexelInside(blockX, blockY, width, height, [&](int i, int x, int y) {
        if (alpha.kind == DxtKind::Dxt1 && block.transparent[i] != 0) {
            StoreTexel(destination, width, x, y, RgbaTexel{0, 0, 0, 0});
            return;
        }
        const int threshold = DitherThresholdAt(x, y, width);
        RgbaTexel texel{DitherFraction(block.colour[i][0], kExactUnit, threshold),
                        DitherFraction(block.colour[i][1], kExactUnit, threshold),
                        DitherFraction(block.colour[i][2], kExactUnit, threshold), 255};
        if (alpha.kind == DxtKind::Dxt3) {
            texel.a = static_cast<std::uint8_t>(alpha.explicitAlpha(i));
        } else if (alpha.kind == DxtKind::Dxt5) {
            texel.a = ExactDxt5Alpha(alpha.bytes[0], alpha.bytes[1], alpha.interpolatedIndex(i), threshold);
        }
        StoreTexel(destination, width, x, y, texel);
    });
}

void DecodeBlock(DxtKind kind, const std::uint8_t* data, std::uint64_t& offset, int blockX, int blockY, int width,
                 int height, std::uint8_t* destination, DxtEndpointExpansion mode)
{
    const std::uint8_t* block = data + offset;
    const AlphaBlock alpha = AlphaBlock::At(kind, block);
    const std::uint8_t* colourBlock = kind == DxtKind::Dxt1 ? block : block + 8;
    if (IsExact(mode)) {
        DecodeExactBlock(colourBlock, alpha, blockX, blockY, width, height, destination);
    } else {
        DecodeDefaultBlock(colourBlock, alpha, blockX, blockY, width, height, destination);
    }
    offset += kind == DxtKind::Dxt1 ? 8 : 16;
}

std::int64_t BlocksAlong(int extent)
{
    return extent > 0 ? (static_cast<std::int64_t>(extent) + 3) / 4 : 0;
}

std::vector<std::uint8_t> DecompressImage(DxtKind kind, const char* name, const std::uint8_t* data,
                                          std::uint64_t dataSize, int width, int height, DxtEndpointExpansion mode)
{
    const std::int64_t blockBytes = kind == DxtKind::Dxt1 ? 8 : 16;
    const auto needed = static_cast<std::uint64_t>(BlocksAlong(width) * BlocksAlong(height) * blockBytes);
    // A missing buffer holds nothing, whatever size it claims.
    const std::uint64_t available = data != nullptr ? dataSize : 0;
    if (available < needed) {
        throw std::out_of_range(std::string("DxtUtil::") + name + ": dataSize (" + std::to_string(available) +
                                ") is smaller than the " + std::to_string(needed) + " bytes " +
                                std::to_string(width) + "x" + std::to_string(height) + " requires.");
    }
    if (width <= 0 || height <= 0) {
        return {};
    }
    const std::int64_t outputBytes = static_cast<std::int64_t>(width) * height * 4;
    if (outputBytes > std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error("cannot create std::vector larger than max_size()");
    }
    std::vector<std::uint8_t> output(static_cast<std::size_t>(outputBytes), 0);
    std::uint64_t offset = 0;
    const auto blocksX = static_cast<int>(BlocksAlong(width));
    const auto blocksY = static_cast<int>(BlocksAlong(height));
    for (int blockY = 0; blockY < blocksY; ++blockY) {
        for (int blockX = 0; blockX < blocksX; ++blockX) {
            DecodeBlock(kind, data, offset, blockX, blockY, width, height, output.data(), mode);
        }
    }
    return output;
}

}  // namespace

void DxtUtil::ConvertRgb565ToRgb888(std::uint16_t value, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue,
                                    DxtEndpointExpansion mode)
{
    const int r5 = (value >> 11) & 31;
    const int g6 = (value >> 5) & 63;
    const int b5 = value & 31;
    if (IsExact(mode)) {
        red = static_cast<std::uint8_t>((r5 * 255 + 30) / 31);
        green = static_cast<std::uint8_t>((g6 * 255 + 62) / 63);
        blue = static_cast<std::uint8_t>((b5 * 255 + 30) / 31);
        return;
    }
    red = WidenFiveBits(r5);
    green = WidenSixBits(g6);
    blue = WidenFiveBits(b5);
}

void DxtUtil::DecompressDxt1Block(const std::uint8_t* data, std::uint64_t& offset, int blockX, int blockY, int width,
                                  int height, std::uint8_t* destination, DxtEndpointExpansion mode)
{
    DecodeBlock(DxtKind::Dxt1, data, offset, blockX, blockY, width, height, destination, mode);
}

void DxtUtil::DecompressDxt3Block(const std::uint8_t* data, std::uint64_t& offset, int blockX, int blockY, int width,
                                  int height, std::uint8_t* destination, DxtEndpointExpansion mode)
{
    DecodeBlock(DxtKind::Dxt3, data, offset, blockX, blockY, width, height, destination, mode);
}

void DxtUtil::DecompressDxt5Block(const std::uint8_t* data, std::uint64_t& offset, int blockX, int blockY, int width,
                                  int height, std::uint8_t* destination, DxtEndpointExpansion mode)
{
    DecodeBlock(DxtKind::Dxt5, data, offset, blockX, blockY, width, height, destination, mode);
}

std::vector<std::uint8_t> DxtUtil::DecompressDxt1(const std::uint8_t* data, std::uint64_t dataSize, int width,
                                                  int height, DxtEndpointExpansion mode)
{
    return DecompressImage(DxtKind::Dxt1, "DecompressDxt1", data, dataSize, width, height, mode);
}

std::vector<std::uint8_t> DxtUtil::DecompressDxt3(const std::uint8_t* data, std::uint64_t dataSize, int width,
                                                  int height, DxtEndpointExpansion mode)
{
    return DecompressImage(DxtKind::Dxt3, "DecompressDxt3", data, dataSize, width, height, mode);
}

std::vector<std::uint8_t> DxtUtil::DecompressDxt5(const std::uint8_t* data, std::uint64_t dataSize, int width,
                                                  int height, DxtEndpointExpansion mode)
{
    return DecompressImage(DxtKind::Dxt5, "DecompressDxt5", data, dataSize, width, height, mode);
}

}  // namespace VRA::Internal::Graphics
