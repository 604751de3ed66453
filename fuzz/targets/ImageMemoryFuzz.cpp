// Pictures from memory through the image loader, 8-bit and 16-bit. A picture
// that decodes must be no larger than the loader admits.
#include "framework/graphics/ImageLoader.h"
#include "fuzz/FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using VRA::Fuzz::requireThat;
using VRA::Internal::Graphics::ImageData;
using VRA::Internal::Graphics::ImageLoader;

void checkImage(const ImageData& image, std::uint64_t bytesPerPixel)
{
    const auto pixels = static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height);
    requireThat(image.width >= 1 && image.height >= 1 && pixels <= ImageLoader::MaxDecodedPixels);
    requireThat(image.pixels.size() == pixels * bytesPerPixel && image.levelCount == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        checkImage(ImageLoader::LoadFromMemory(data, size), 4);
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument& error) {
        // An empty buffer, or a header of zero width or height that the decoder accepted.
        requireThat(size == 0 || std::string(error.what()) == "ImageLoader: image dimensions must be positive");
    }
    try {
        if (const auto image = ImageLoader::LoadSixteenBitPngFromMemory(data, size)) {
            checkImage(*image, 8);
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
