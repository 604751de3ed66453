#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace MixTest {

// A RIFF WAVE image put together byte by byte, so a test can also make it
// wrong on purpose.
class TestWaveImage {
public:
    TestWaveImage& Chunk(const std::string& id, const std::vector<std::uint8_t>& body, std::uint32_t declaredSize)
    {
        body_.insert(body_.end(), id.begin(), id.end());
        U32(body_, declaredSize);
        body_.insert(body_.end(), body.begin(), body.end());
        if (body.size() % 2 != 0) {
            body_.push_back(0);
        }
        return *this;
    }
    TestWaveImage& Chunk(const std::string& id, const std::vector<std::uint8_t>& body)
    {
        return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
    }
    TestWaveImage& Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
    {
        const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
        return FormatWithBlock(tag, channels, rate, bits, blockAlign);
    }
    TestWaveImage& FormatWithBlock(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                                   std::uint16_t blockAlign)
    {
        std::vector<std::uint8_t> fmt;
        U16(fmt, tag);
        U16(fmt, channels);
        U32(fmt, rate);
        U32(fmt, rate * blockAlign);
        U16(fmt, blockAlign);
        U16(fmt, bits);
        return Chunk("fmt ", fmt);
    }
    TestWaveImage& Data(const std::vector<std::uint8_t>& bytes) { return Chunk("data", bytes); }

    std::vector<std::byte> Bytes() const
    {
        std::vector<std::uint8_t> image = {'R', 'I', 'F', 'F'};
        U32(image, static_cast<std::uint32_t>(body_.size() + 4));
        image.insert(image.end(), {'W', 'A', 'V', 'E'});
        image.insert(image.end(), body_.begin(), body_.end());
        std::vector<std::byte> bytes(image.size());
        for (std::size_t i = 0; i < image.size(); ++i) {
            bytes[i] = static_cast<std::byte>(image[i]);
        }
        return bytes;
    }

    static void U16(std::vector<std::uint8_t>& out, std::uint16_t value)
    {
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    static void U32(std::vector<std::uint8_t>& out, std::uint32_t value)
    {
        U16(out, static_cast<std::uint16_t>(value));
        U16(out, static_cast<std::uint16_t>(value >> 16));
    }

private:
    std::vector<std::uint8_t> body_;
};

}  // namespace MixTest
