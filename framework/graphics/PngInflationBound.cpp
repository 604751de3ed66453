#include "framework/graphics/PngInflationBound.h"

#include "runtime/BigEndian.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <vector>

namespace VRA::Internal::Graphics {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t ReadBigEndian32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(System::detail::readBigEndian(bytes, 4));
}

struct PngLayout {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 0;
    std::vector<std::uint8_t> imageData;
};

std::uint64_t ChannelsOfColorType(std::uint8_t colorType)
{
    switch (colorType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

bool ReadLayout(std::span<const std::uint8_t> file, PngLayout& layout)
{
    std::size_t at = kPngSignature.size();
    bool haveHeader = false;
    while (file.size() - at >= 12) {
        const std::uint64_t length = ReadBigEndian32(file.data() + at);
        const std::uint8_t* type = file.data() + at + 4;
        if (length > file.size() - at - 12) {
            return false;
        }
        const std::uint8_t* data = type + 4;
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            layout.width = ReadBigEndian32(data);
            layout.height = ReadBigEndian32(data + 4);
            layout.bitsPerPixel = ChannelsOfColorType(data[9]) * data[8];
            haveHeader = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            layout.imageData.insert(layout.imageData.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + length;
    }
    return haveHeader && layout.bitsPerPixel > 0;
}

// Filtered rows, with room for the interlaced passes' extra filter bytes and
// partial bytes: each row of each pass adds at most two bytes.
std::uint64_t InflatedSizeLimit(const PngLayout& layout)
{
    const std::uint64_t rowBytes = (layout.width * layout.bitsPerPixel + 7) / 8;
    return layout.height * (rowBytes + 1) + 4 * layout.height + 64;
}

bool InflatesToAnEndWithin(const std::vector<std::uint8_t>& compressed, std::uint64_t limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::array<std::uint8_t, 16384> sink{};
    std::uint64_t produced = 0;
    int status = Z_OK;
    while (status == Z_OK && produced <= limit) {
        stream.next_out = sink.data();
        stream.avail_out = static_cast<uInt>(sink.size());
        status = inflate(&stream, Z_NO_FLUSH);
        produced += sink.size() - stream.avail_out;
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            break;
        }
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && produced <= limit;
}

}  // namespace

bool PngInflationIsBounded(std::span<const std::uint8_t> file)
{
    if (!IsPngSignature(file)) {
        return true;
    }
    PngLayout layout;
    if (!ReadLayout(file, layout) || layout.imageData.size() > 0xFFFFFFFFu) {
        return false;
    }
    return InflatesToAnEndWithin(layout.imageData, InflatedSizeLimit(layout));
}

bool IsPngSignature(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= kPngSignature.size() &&
           std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) == 0;
}

}  // namespace VRA::Internal::Graphics
