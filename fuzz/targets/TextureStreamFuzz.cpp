// Texture picture streams from any bytes: the first byte picks the picture or
// the DDS path; the rest is the stream. Decoded levels must match the size.
#include "framework/graphics/TexturePictureStreams.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/FormatException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/MemoryStream.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int kFuzzMaxDimension = 1024;

void checkDecoded(const VRA::Internal::Graphics::DecodedImage& image)
{
    using VRA::Fuzz::requireThat;
    requireThat(image.width >= 1 && image.height >= 1 && !image.levels.empty());
    int width = image.width;
    int height = image.height;
    for (const auto& level : image.levels) {
        if (!image.compressed) {
            requireThat(level.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        }
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 1 << 24) {
        return 0;
    }
    const bool ddsOnly = (data[0] & 1) != 0;
    System::IO::MemoryStream stream(data + 1, static_cast<int>(size - 1), false);
    try {
        checkDecoded(
            VRA::Internal::Graphics::DecodeStreamToImageData(stream, kFuzzMaxDimension, nullptr, ddsOnly, true));
    } catch (const System::NotSupportedException&) {
    } catch (const System::FormatException&) {
    } catch (const System::InvalidOperationException&) {
    }
    return 0;
}
