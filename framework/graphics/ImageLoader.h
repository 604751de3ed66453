#pragma once

#include "framework/graphics/ImageData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VRA::Internal::Graphics {

// Pictures to RGBA8 records and back: decoding, resizing, PNG and JPEG
// encoding. Pixel arguments are RGBA8, rows from the top. Every failure throws.
class ImageLoader {
public:
    ImageLoader() = delete;

    // A header may claim any size and the decoder allocates for it before it
    // finds the data missing, so larger pictures are refused from their
    // header. Four times the largest HiDef texture, room to resize from.
    static constexpr std::uint64_t MaxDecodedPixels = std::uint64_t{1} << 26;
    // Files and buffers must fit the decoder's signed 32-bit length.
    static constexpr std::uint64_t MaxEncodedBytes = 2147483647;

    struct PictureSize {
        int width = 0;
        int height = 0;
    };
    // The size a picture's header claims, without decoding; empty when the
    // header is not understood.
    static std::optional<PictureSize> ReadHeaderSize(const std::uint8_t* data, std::uint64_t size);

    static ImageData Load(const std::string& path);
    static ImageData LoadFromMemory(const std::uint8_t* data, std::uint64_t size);
    // Empty when the bytes are not a PNG of 16 bits a channel; otherwise Rgba64.
    static std::optional<ImageData> LoadSixteenBitPngFromMemory(const std::uint8_t* data, std::uint64_t size);

    // Without crop the whole picture is scaled by the ratio of its longer
    // edge; with crop the centre is cut to the target's aspect and scaled to it.
    static ImageData ResizeRgba(const std::uint8_t* pixels, int sourceWidth, int sourceHeight, int targetWidth,
                                int targetHeight, bool crop);
    // Nearest neighbour to exactly the target size.
    static ImageData ResizeRgbaForXnaSave(const std::uint8_t* pixels, int sourceWidth, int sourceHeight,
                                          int targetWidth, int targetHeight);

    static std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int sourceWidth, int sourceHeight,
                                               int targetWidth, int targetHeight);
    static std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* pixels, int sourceWidth, int sourceHeight,
                                                int targetWidth, int targetHeight, int quality);

    // The file is replaced whole or not at all.
    static void SavePng(const std::uint8_t* pixels, int width, int height, const std::string& path);
    static void SaveJpeg(const std::uint8_t* pixels, int width, int height, const std::string& path, int quality);
};

}  // namespace VRA::Internal::Graphics
