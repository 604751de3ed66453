#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Internal::Audio::Testing {

// Builds RIFF/WAVE images chunk by chunk, with the sizes, pads and faults a
// test asks for.
class RiffTestImage {
public:
    RiffTestImage()
    {
        append("RIFF");
        appendU32(0);
        append("WAVE");
    }

    static std::vector<std::uint8_t> formatPayload(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
        std::uint16_t blockAlign, std::uint16_t bits)
    {
        RiffTestImage payload;
        payload.bytes_.clear();
        payload.appendU16(tag);
        payload.appendU16(channels);
        payload.appendU32(rate);
        payload.appendU32(rate * blockAlign);
        payload.appendU16(blockAlign);
        payload.appendU16(bits);
        return payload.bytes_;
    }

    static std::vector<std::uint8_t> withExtension(std::vector<std::uint8_t> format, const std::vector<std::uint8_t>& extension)
    {
        format.push_back(static_cast<std::uint8_t>(extension.size() & 0xFF));
        format.push_back(static_cast<std::uint8_t>(extension.size() >> 8));
        format.insert(format.end(), extension.begin(), extension.end());
        return format;
    }

    static std::vector<std::uint8_t> samplerPayload(std::uint32_t loopCount, std::uint32_t start, std::uint32_t end)
    {
        RiffTestImage payload;
        payload.bytes_.assign(28, 0);
        payload.appendU32(loopCount);
        payload.appendU32(0);
        for (const std::uint32_t field : {0u, 0u, start, end, 0u, 0u}) {
            payload.appendU32(field);
        }
        return payload.bytes_;
    }

    // A chunk with its real size, padded when odd.
    RiffTestImage& chunk(const std::string& id, const std::vector<std::uint8_t>& payload)
    {
        return chunkClaiming(id, static_cast<std::uint32_t>(payload.size()), payload, payload.size() % 2 != 0);
    }

    RiffTestImage& chunkClaiming(
        const std::string& id, std::uint32_t claimedSize, const std::vector<std::uint8_t>& payload, bool pad = false)
    {
        append(id);
        appendU32(claimedSize);
        bytes_.insert(bytes_.end(), payload.begin(), payload.end());
        if (pad) {
            bytes_.push_back(0);
        }
        return *this;
    }

    RiffTestImage& pcm16Format(std::uint16_t channels, std::uint32_t rate = 22050)
    {
        return chunk("fmt ", formatPayload(1, channels, rate, static_cast<std::uint16_t>(2 * channels), 16));
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    static std::vector<std::uint8_t> int16Bytes(const std::vector<std::int16_t>& samples)
    {
        std::vector<std::uint8_t> bytes;
        for (const std::int16_t sample : samples) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(sample) & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(sample) >> 8));
        }
        return bytes;
    }

    static std::vector<std::int16_t> int16Samples(const std::vector<std::uint8_t>& bytes)
    {
        std::vector<std::int16_t> samples;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            samples.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
        }
        return samples;
    }

private:
    void append(const std::string& text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void appendU16(std::uint16_t value)
    {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void appendU32(std::uint32_t value)
    {
        appendU16(static_cast<std::uint16_t>(value & 0xFFFF));
        appendU16(static_cast<std::uint16_t>(value >> 16));
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace VRA::Internal::Audio::Testing
