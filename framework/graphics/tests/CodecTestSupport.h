#pragma once

// Checks of standard exceptions by message, and pictures built byte by byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace VraTest {

using CodecBytes = std::vector<std::uint8_t>;

// Passes when the call throws TException whose what() starts with `prefix`
// (equals it when `whole` is true).
template <class TException>
::testing::AssertionResult ThrowsWithText(const std::function<void()>& call, const std::string& prefix,
                                          bool whole = true)
{
    try {
        call();
    } catch (const TException& error) {
        const std::string text = error.what();
        const bool matches = whole ? text == prefix : text.rfind(prefix, 0) == 0;
        if (matches) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "message was \"" << text << "\"";
    } catch (const std::exception& other) {
        return ::testing::AssertionFailure() << "another exception: " << other.what();
    }
    return ::testing::AssertionFailure() << "nothing thrown";
}

inline void AppendBigEndian32(CodecBytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

inline std::uint32_t PngCrc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

inline void AppendPngChunk(CodecBytes& png, const char* type, const CodecBytes& data)
{
    AppendBigEndian32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    AppendBigEndian32(png, PngCrc32(png.data() + start, png.size() - start));
}

// A PNG whose image data is one stored (uncompressed) deflate block of the
// given scanlines, each already starting with its filter byte.
inline CodecBytes StoredPng(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType,
                            const CodecBytes& scanlines)
{
    CodecBytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    CodecBytes header;
    AppendBigEndian32(header, width);
    AppendBigEndian32(header, height);
    header.insert(header.end(), {static_cast<std::uint8_t>(bitDepth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
    AppendPngChunk(png, "IHDR", header);

    CodecBytes zlib = {0x78, 0x01, 0x01};
    const auto length = static_cast<std::uint16_t>(scanlines.size());
    zlib.insert(zlib.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                             static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)});
    zlib.insert(zlib.end(), scanlines.begin(), scanlines.end());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t value : scanlines) {
        a = (a + value) % 65521;
        b = (b + a) % 65521;
    }
    AppendBigEndian32(zlib, b << 16 | a);
    AppendPngChunk(png, "IDAT", zlib);
    AppendPngChunk(png, "IEND", {});
    return png;
}

}  // namespace VraTest
