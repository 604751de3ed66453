#include "framework/audio/WavWrapper.h"

#include "framework/audio/MsAdpcmTables.h"
#include "framework/audio/RiffBytes.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace VRA::Internal::Audio {

namespace {

constexpr std::uint32_t kPlainFormatBytes = 16;
constexpr std::uint32_t kFormatWithExtensionBytes = 18;
constexpr std::uint32_t kFactChunkBytes = 12;
// "WAVE", and the identifier and size of the "fmt " and "data" chunks.
constexpr std::uint32_t kRiffFixedBytes = 20;
constexpr std::uint32_t kSamplerPayloadBytes = 60;

std::uint64_t formatPayloadBytes(std::size_t extensionBytes)
{
    return extensionBytes == 0 ? kPlainFormatBytes : kFormatWithExtensionBytes + extensionBytes;
}

// Readers other than ours take the RIFF size as the end of the image, so an
// appended chunk must be counted in it.
void updateRiffSize(std::vector<std::uint8_t>& image)
{
    constexpr std::uint8_t kRiff[] = {'R', 'I', 'F', 'F'};
    if (image.size() < 8 || !std::equal(std::begin(kRiff), std::end(kRiff), image.begin())) {
        return;
    }
    const std::uint64_t riffSize = image.size() - 8;
    if (riffSize > std::numeric_limits<std::uint32_t>::max()) {
        throw std::invalid_argument("AppendSmplChunkIfLooped: the image would be larger than a RIFF size can state.");
    }
    std::vector<std::uint8_t> sizeBytes;
    appendUInt32LE(sizeBytes, static_cast<std::uint32_t>(riffSize));
    std::copy(sizeBytes.begin(), sizeBytes.end(), image.begin() + 4);
}

}  // namespace

std::vector<std::uint8_t> BuildWavFromWaveFormatEx(const std::uint8_t* payload, std::uint32_t payloadLength,
    std::uint16_t formatTag, std::uint16_t channels, std::uint32_t sampleRate, std::uint32_t avgBytesPerSec,
    std::uint16_t blockAlign, std::uint16_t bitsPerSample, const std::vector<std::uint8_t>& extension,
    std::uint32_t factSampleCount)
{
    if (payload == nullptr && payloadLength != 0) {
        throw std::invalid_argument("BuildWavFromWaveFormatEx: the payload is null.");
    }
    if (extension.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::invalid_argument("BuildWavFromWaveFormatEx: the extension is longer than 65535 bytes.");
    }
    const std::uint64_t formatBytes = formatPayloadBytes(extension.size());
    // Every chunk but the last carries a pad byte after an odd size.
    const std::uint64_t formatPad = formatBytes & 1;
    const std::uint64_t factBytes = factSampleCount != 0 ? kFactChunkBytes : 0;
    const std::uint64_t riffSize = payloadLength + formatBytes + formatPad + factBytes + kRiffFixedBytes;
    if (riffSize > std::numeric_limits<std::uint32_t>::max()) {
        throw std::invalid_argument("BuildWavFromWaveFormatEx: the image would be larger than a RIFF size can state.");
    }

    std::vector<std::uint8_t> image;
    image.reserve(static_cast<std::size_t>(riffSize + 8));
    appendFourCC(image, "RIFF");
    appendUInt32LE(image, static_cast<std::uint32_t>(riffSize));
    appendFourCC(image, "WAVE");
    appendFourCC(image, "fmt ");
    appendUInt32LE(image, static_cast<std::uint32_t>(formatBytes));
    appendUInt16LE(image, formatTag);
    appendUInt16LE(image, channels);
    appendUInt32LE(image, sampleRate);
    appendUInt32LE(image, avgBytesPerSec);
    appendUInt16LE(image, blockAlign);
    appendUInt16LE(image, bitsPerSample);
    if (!extension.empty()) {
        appendUInt16LE(image, static_cast<std::uint16_t>(extension.size()));
        image.insert(image.end(), extension.begin(), extension.end());
    }
    if (formatPad != 0) {
        image.push_back(0);
    }
    if (factSampleCount != 0) {
        appendFourCC(image, "fact");
        appendUInt32LE(image, 4);
        appendUInt32LE(image, factSampleCount);
    }
    appendFourCC(image, "data");
    appendUInt32LE(image, payloadLength);
    if (payloadLength != 0) {
        image.insert(image.end(), payload, payload + payloadLength);
    }
    return image;
}

std::vector<std::uint8_t> BuildStandardMsAdpcmExtension(std::uint16_t samplesPerBlock)
{
    return MsAdpcmFormatExtension(samplesPerBlock);
}

void AppendSmplChunkIfLooped(std::vector<std::uint8_t>& image, std::int32_t loopStart, std::int32_t loopLength)
{
    if (loopLength <= 0) {
        return;
    }
    if (loopStart < 0) {
        throw std::invalid_argument("AppendSmplChunkIfLooped: the loop start is negative.");
    }
    // Both are below 2^31, so the inclusive end fits 32 bits unsigned.
    const std::uint32_t start = static_cast<std::uint32_t>(loopStart);
    const std::uint32_t end = start + static_cast<std::uint32_t>(loopLength) - 1;
    // An image ending in an odd-sized chunk (the data) lacks that chunk's pad
    // byte; without it a reader would look for "smpl" one byte early.
    if (image.size() % 2 != 0) {
        image.push_back(0);
    }
    appendFourCC(image, "smpl");
    appendUInt32LE(image, kSamplerPayloadBytes);
    for (int field = 0; field < 7; ++field) {
        appendUInt32LE(image, 0);  // manufacturer to SMPTE offset
    }
    appendUInt32LE(image, 1);  // loop count
    appendUInt32LE(image, 0);  // sampler data size
    appendUInt32LE(image, 0);  // cue point identifier
    appendUInt32LE(image, 0);  // forward loop
    appendUInt32LE(image, start);
    appendUInt32LE(image, end);
    appendUInt32LE(image, 0);  // fraction
    appendUInt32LE(image, 0);  // endless
    updateRiffSize(image);
}

}  // namespace VRA::Internal::Audio
