#pragma once

#include "framework/graphics/ImageData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Internal::Media {

// Album art thumbnails: pictures larger than MaxSide are reduced by area
// averaging so that their longer side is MaxSide.
class ThumbnailGenerator {
public:
    ThumbnailGenerator() = delete;

    static constexpr std::int32_t MaxSide = 128;

    // True with the PNG of the reduced picture in png; false when the picture
    // already fits (png untouched) or cannot be loaded or encoded.
    static bool CreatePngThumbnail(const std::string& path, std::vector<std::uint8_t>& png);
    // A copy of a picture that already fits; otherwise the reduced picture.
    static Graphics::ImageData Downscale(const Graphics::ImageData& image);
};

}  // namespace VRA::Internal::Media
