#include "game/terrain/TileSheetPixels.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace OmbrixDravlin::Game {

namespace {

std::size_t PaddedPixelOffset(std::size_t x, std::size_t y, std::size_t width)
{
    return (y * width + x) * 4;
}

bool HoldsPicture(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    return width > 0 && height > 0
        && rgba.size() / 4 / static_cast<std::size_t>(width) >= static_cast<std::size_t>(height);
}

} // namespace

std::vector<std::uint8_t> BuildPaddedSheet(
    const std::vector<std::uint8_t>& pixels, int width, int height, int scale)
{
    // 64-bit: a large scale must fail to allocate, not overflow.
    const std::int64_t s = scale <= 0 ? 1 : scale;
    const std::int64_t tile = 64 * s;
    const std::int64_t cell = tile + 32;
    if (cell > (std::int64_t{1} << 20)) {
        throw std::length_error("BuildPaddedSheet: scale too large");
    }
    const auto sheetWidth = static_cast<std::size_t>(20 * cell);
    const auto sheetHeight = static_cast<std::size_t>(22 * cell);
    std::vector<std::uint8_t> result(sheetWidth * sheetHeight * 4, 0);
    if (pixels.empty()) {
        return result;
    }
    if (!HoldsPicture(pixels, width, height)) {
        throw std::invalid_argument("BuildPaddedSheet: pixels do not cover width x height");
    }
    for (std::int64_t r = 0; r < 22; ++r) {
        for (std::int64_t c = 0; c < 20; ++c) {
            const std::int64_t x0 = 65 * s * c + s;
            const std::int64_t y0 = 65 * s * r + s;
            if (width < 65 * s * (c + 1) || height < y0 + tile) {
                continue;
            }
            for (std::int64_t i = 0; i < cell; ++i) {
                const std::int64_t sy = y0 + std::clamp<std::int64_t>(i - 16, 0, tile - 1);
                for (std::int64_t j = 0; j < cell; ++j) {
                    const std::int64_t sx = x0 + std::clamp<std::int64_t>(j - 16, 0, tile - 1);
                    const std::size_t from = PaddedPixelOffset(
                        static_cast<std::size_t>(sx), static_cast<std::size_t>(sy), static_cast<std::size_t>(width));
                    const std::size_t to = PaddedPixelOffset(static_cast<std::size_t>(c * cell + j),
                        static_cast<std::size_t>(r * cell + i), sheetWidth);
                    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        result.begin() + static_cast<std::ptrdiff_t>(to));
                }
            }
        }
    }
    return result;
}

std::vector<std::uint8_t> DownsampleHalf(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    if (!HoldsPicture(rgba, width, height)) {
        throw std::invalid_argument("DownsampleHalf: pixels do not cover width x height");
    }
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<unsigned>(rgba[PaddedPixelOffset(static_cast<std::size_t>(x),
                                              static_cast<std::size_t>(y), static_cast<std::size_t>(width))
            + static_cast<std::size_t>(channel)]);
    };
    std::vector<std::uint8_t> result(static_cast<std::size_t>(halfWidth) * static_cast<std::size_t>(halfHeight) * 4);
    std::size_t out = 0;
    for (int y = 0; y < halfHeight; ++y) {
        const int y0 = std::min(2 * y, height - 1);
        const int y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < halfWidth; ++x) {
            const int x0 = std::min(2 * x, width - 1);
            const int x1 = std::min(2 * x + 1, width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const unsigned sum = at(x0, y0, channel) + at(x1, y0, channel) + at(x0, y1, channel)
                    + at(x1, y1, channel);
                result[out++] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return result;
}

} // namespace OmbrixDravlin::Game
