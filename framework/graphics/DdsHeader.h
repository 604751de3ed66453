#pragma once

#include "runtime/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace VRA::Internal::Graphics {

// The fixed 128-byte head of a DDS file: magic, header and pixel format, all
// little-endian. The caller checks that the bytes are there before reading.
class DdsHeader {
public:
    static constexpr std::size_t Bytes = 128;

    explicit DdsHeader(const std::uint8_t* file) : file_(file) {}

    bool hasMagic() const { return std::memcmp(file_, "DDS ", 4) == 0; }
    std::uint32_t headerSize() const { return field(4); }
    std::uint32_t flags() const { return field(8); }
    std::uint32_t height() const { return field(12); }
    std::uint32_t width() const { return field(16); }
    std::uint32_t mipMapCount() const { return field(28); }
    std::uint32_t pixelFormatSize() const { return field(76); }
    std::uint32_t pixelFormatFlags() const { return field(80); }
    bool hasFourCc(const char* code) const { return std::memcmp(file_ + 84, code, 4) == 0; }
    std::uint32_t rgbBitCount() const { return field(88); }
    std::uint32_t redMask() const { return field(92); }
    std::uint32_t greenMask() const { return field(96); }
    std::uint32_t blueMask() const { return field(100); }
    std::uint32_t alphaMask() const { return field(104); }
    std::uint32_t caps() const { return field(108); }
    std::uint32_t caps2() const { return field(112); }

private:
    std::uint32_t field(std::size_t offset) const
    {
        return static_cast<std::uint32_t>(System::detail::readLittleEndian(file_ + offset, 4));
    }

    const std::uint8_t* file_;
};

}  // namespace VRA::Internal::Graphics
