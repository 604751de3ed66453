#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace VRA::Internal::Audio {

struct WavFormatAndData {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t averageBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;  // bytes per block (ADPCM) or per frame (PCM)
    std::uint16_t bitsPerSample = 0;
    std::vector<std::uint8_t> extension;  // the bytes behind the format chunk's extension size
    std::vector<std::uint8_t> data;  // the last "data" chunk
    std::uint32_t loopStart = 0;
    std::uint32_t loopLength = 0;  // 0: no loop
};

// Walks the chunks of a RIFF/WAVE image. Throws std::runtime_error with a text
// beginning "'<name>': " when the image is no WAVE file, lacks its format or
// its data, or names an impossible loop.
WavFormatAndData ReadWavFormatAndData(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace VRA::Internal::Audio
