#include "framework/graphics/DibBitmap.h"

#include <stdexcept>

namespace VRA::Internal::Graphics {

namespace {

constexpr std::size_t kBmpFileHeaderSize = 14;
constexpr std::size_t kSmallestInfoHeaderSize = 40;

std::uint32_t ReadDibUint16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8;
}

std::uint32_t ReadDibUint32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return ReadDibUint16(bytes, offset) | ReadDibUint16(bytes, offset + 2) << 16;
}

void WriteDibUint32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

bool IsKnownInfoHeaderSize(std::uint32_t size)
{
    return size == 40 || size == 108 || size == 124;
}

bool StartsWithBm(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// The 40-byte header keeps its three or four bit masks after itself; the
// larger headers hold them inside.
std::uint64_t BitMaskBytes(std::uint32_t headerSize, std::uint32_t compression)
{
    if (headerSize != 40) {
        return 0;
    }
    if (compression == 3) {
        return 12;
    }
    return compression == 6 ? 16 : 0;
}

// Bytes of colour table and bit masks that follow the information header.
std::uint64_t ExtraBeforePixels(std::span<const std::uint8_t> info)
{
    const std::size_t n = info.size();
    if (n <= 15) {
        return 0;
    }
    const std::uint32_t bitsPerPixel = ReadDibUint16(info, 14);
    const bool paletted = bitsPerPixel >= 1 && bitsPerPixel <= 8;
    const std::uint64_t palette = paletted ? (std::uint64_t{1} << bitsPerPixel) * 4 : 0;
    if (n <= 19) {
        return palette;
    }
    const std::uint32_t headerSize = ReadDibUint32(info, 0);
    const std::uint64_t masks = BitMaskBytes(headerSize, ReadDibUint32(info, 16));
    if (!paletted) {
        return masks;
    }
    if (n >= 36) {
        const std::uint32_t coloursUsed = ReadDibUint32(info, 32);
        if (coloursUsed != 0) {
            const std::uint64_t total = std::uint64_t{coloursUsed} * 4 + masks;
            return total >= (std::uint64_t{1} << 32) ? 0 : total;
        }
    }
    return palette + masks;
}

}  // namespace

bool IsDeviceIndependentBitmap(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= kSmallestInfoHeaderSize && !StartsWithBm(bytes) &&
           IsKnownInfoHeaderSize(ReadDibUint32(bytes, 0));
}

std::vector<std::uint8_t> WithBitmapFileHeader(std::span<const std::uint8_t> body)
{
    if (!IsDeviceIndependentBitmap(body)) {
        throw std::invalid_argument("WithBitmapFileHeader: the bytes are not a DIB body.");
    }
    std::vector<std::uint8_t> file(kBmpFileHeaderSize);
    file[0] = 'B';
    file[1] = 'M';
    const std::uint64_t pixelOffset = kBmpFileHeaderSize + ReadDibUint32(body, 0) + ExtraBeforePixels(body);
    WriteDibUint32(file, 2, static_cast<std::uint32_t>(body.size() + kBmpFileHeaderSize));
    WriteDibUint32(file, 10, static_cast<std::uint32_t>(pixelOffset));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

std::vector<std::uint8_t> WithoutBitmapPixelGap(std::span<const std::uint8_t> file)
{
    if (file.size() < 54 || !StartsWithBm(file)) {
        return {};
    }
    const std::uint32_t headerSize = ReadDibUint32(file, kBmpFileHeaderSize);
    if (!IsKnownInfoHeaderSize(headerSize) || ReadDibUint16(file, 28) <= 8) {
        return {};
    }
    const std::uint64_t headerEnd =
        kBmpFileHeaderSize + std::uint64_t{headerSize} + ExtraBeforePixels(file.subspan(kBmpFileHeaderSize));
    const std::uint64_t pixelOffset = ReadDibUint32(file, 10);
    if (headerEnd >= pixelOffset || pixelOffset > file.size()) {
        return {};
    }
    std::vector<std::uint8_t> result(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(headerEnd));
    result.insert(result.end(), file.begin() + static_cast<std::ptrdiff_t>(pixelOffset), file.end());
    WriteDibUint32(result, 10, static_cast<std::uint32_t>(headerEnd));
    WriteDibUint32(result, 2, static_cast<std::uint32_t>(result.size()));
    return result;
}

}  // namespace VRA::Internal::Graphics
