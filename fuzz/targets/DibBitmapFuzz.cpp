// BMP header repairs on any bytes: a DIB body gains a file header, a file
// loses the gap before its pixels; neither reads or writes out of bounds.
#include "framework/graphics/DibBitmap.h"
#include "fuzz/FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace VRA::Internal::Graphics;
    using VRA::Fuzz::requireThat;
    const std::span<const std::uint8_t> bytes(data, size);

    const bool dib = IsDeviceIndependentBitmap(bytes);
    try {
        const std::vector<std::uint8_t> file = WithBitmapFileHeader(bytes);
        requireThat(dib && file.size() == size + 14 && file[0] == 'B' && file[1] == 'M');
    } catch (const std::invalid_argument&) {
        requireThat(!dib);
    }

    const std::vector<std::uint8_t> repaired = WithoutBitmapPixelGap(bytes);
    if (!repaired.empty()) {
        requireThat(repaired.size() < size && repaired[0] == 'B' && repaired[1] == 'M');
        const std::uint32_t length = static_cast<std::uint32_t>(repaired[2]) | repaired[3] << 8 |
                                     repaired[4] << 16 | static_cast<std::uint32_t>(repaired[5]) << 24;
        requireThat(length == repaired.size());
    }
    return 0;
}
