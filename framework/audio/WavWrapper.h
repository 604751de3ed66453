#pragma once

#include <cstdint>
#include <vector>

namespace VRA::Internal::Audio {

// Wraps a payload described by WAVEFORMATEX fields into a RIFF/WAVE image:
// "fmt " (with the extension when there is one, padded to an even size), a
// "fact" chunk when factSampleCount is not zero, then "data". The fields are
// not checked against each other; the reader does that. Throws
// std::invalid_argument for a null payload of non-zero length, an extension
// longer than its 16-bit size field can state, or an image whose size does not
// fit the 32-bit RIFF size.
std::vector<std::uint8_t> BuildWavFromWaveFormatEx(const std::uint8_t* payload, std::uint32_t payloadLength,
    std::uint16_t formatTag, std::uint16_t channels, std::uint32_t sampleRate, std::uint32_t avgBytesPerSec,
    std::uint16_t blockAlign, std::uint16_t bitsPerSample, const std::vector<std::uint8_t>& extension,
    std::uint32_t factSampleCount);

// The 32-byte Microsoft ADPCM extension with the standard coefficients.
std::vector<std::uint8_t> BuildStandardMsAdpcmExtension(std::uint16_t samplesPerBlock);

// Appends a "smpl" chunk with one forward, endless loop when loopLength is
// positive; otherwise leaves the image alone. The RIFF size is not updated.
// Throws std::invalid_argument for a negative loop start.
void AppendSmplChunkIfLooped(std::vector<std::uint8_t>& image, std::int32_t loopStart, std::int32_t loopLength);

}  // namespace VRA::Internal::Audio
