#include "framework/audio/media/ThumbnailGenerator.h"

#include "framework/graphics/ImageLoader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace VRA::Internal::Media {

namespace {

bool fitsThumbnail(const Graphics::ImageData& image)
{
    return image.width <= ThumbnailGenerator::MaxSide && image.height <= ThumbnailGenerator::MaxSide;
}

bool hasPicture(const Graphics::ImageData& image)
{
    return image.width >= 1 && image.height >= 1 && !image.pixels.empty();
}

struct SourceSpan {
    std::int64_t first;
    std::int64_t end;
};

// The source rows (or columns) that output index i of count covers.
SourceSpan sourceSpan(std::int64_t i, std::int64_t count, std::int64_t sourceSize)
{
    const auto first = static_cast<std::int64_t>(static_cast<double>(i) * sourceSize / count);
    const auto next = static_cast<std::int64_t>(static_cast<double>(i + 1) * sourceSize / count);
    return {first, std::min(std::max(next, first + 1), sourceSize)};
}

// Pixels past the end of a short buffer are left out of the average.
void averageBox(const Graphics::ImageData& image, SourceSpan rows, SourceSpan columns, std::uint8_t* out)
{
    std::array<std::uint64_t, 4> sums{};
    std::uint64_t count = 0;
    for (std::int64_t y = rows.first; y < rows.end; ++y) {
        for (std::int64_t x = columns.first; x < columns.end; ++x) {
            const auto offset = static_cast<std::size_t>((y * image.width + x) * 4);
            if (offset + 4 > image.pixels.size()) {
                continue;
            }
            for (std::size_t c = 0; c < 4; ++c) {
                sums[c] += image.pixels[offset + c];
            }
            ++count;
        }
    }
    if (count == 0) {
        return;
    }
    for (std::size_t c = 0; c < 4; ++c) {
        out[c] = static_cast<std::uint8_t>(sums[c] / count);
    }
}

}  // namespace

Graphics::ImageData ThumbnailGenerator::Downscale(const Graphics::ImageData& image)
{
    if (!hasPicture(image) || fitsThumbnail(image)) {
        return image;
    }
    const double scale = static_cast<double>(MaxSide) / std::max(image.width, image.height);
    Graphics::ImageData reduced;
    reduced.width = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(image.width * scale)));
    reduced.height = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(image.height * scale)));
    reduced.pixels.assign(static_cast<std::size_t>(reduced.width) * static_cast<std::size_t>(reduced.height) * 4, 0);
    reduced.levelCount = 1;
    reduced.format = 0;
    for (std::int32_t y = 0; y < reduced.height; ++y) {
        const SourceSpan rows = sourceSpan(y, reduced.height, image.height);
        for (std::int32_t x = 0; x < reduced.width; ++x) {
            const SourceSpan columns = sourceSpan(x, reduced.width, image.width);
            averageBox(image, rows, columns,
                       reduced.pixels.data() + (static_cast<std::size_t>(y) * reduced.width + x) * 4);
        }
    }
    return reduced;
}

bool ThumbnailGenerator::CreatePngThumbnail(const std::string& path, std::vector<std::uint8_t>& png)
{
    Graphics::ImageData image;
    try {
        image = Graphics::ImageLoader::Load(path);
    } catch (const std::runtime_error&) {
        return false;
    } catch (const std::logic_error&) {
        return false;
    }
    if (!hasPicture(image) || fitsThumbnail(image)) {
        return false;
    }
    const Graphics::ImageData reduced = Downscale(image);
    try {
        png = Graphics::ImageLoader::EncodePng(reduced.pixels.data(), reduced.width, reduced.height, reduced.width,
                                               reduced.height);
    } catch (const std::runtime_error&) {
        png.clear();
        return false;
    } catch (const std::logic_error&) {
        png.clear();
        return false;
    }
    return !png.empty();
}

}  // namespace VRA::Internal::Media
