#include "framework/audio/WavDecoder.h"

#include "framework/audio/ImaAdpcmDecoder.h"
#include "framework/audio/MsAdpcmDecoder.h"
#include "framework/audio/RiffBytes.h"
#include "framework/audio/WavErrorText.h"
#include "framework/audio/WavFormatReader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <limits>
#include <stdexcept>

namespace VRA::Internal::Audio {

namespace {

constexpr std::uint16_t kWaveFormatPcm = 0x0001;
constexpr std::uint16_t kWaveFormatMsAdpcm = 0x0002;
constexpr std::uint16_t kWaveFormatIeeeFloat = 0x0003;
constexpr std::uint16_t kWaveFormatImaAdpcm = 0x0011;
constexpr std::uint16_t kWaveFormatExtensible = 0xFFFE;
constexpr std::size_t kExtensibleSubFormatTagOffset = 6;

[[noreturn]] void failDecode(const std::string& name, const std::string& message)
{
    throw std::runtime_error(WavErrorText(name, message));
}

void appendPcm16(std::vector<std::uint8_t>& out, std::int16_t sample)
{
    appendUInt16LE(out, static_cast<std::uint16_t>(sample));
}

std::int16_t unitToPcm16(double unit)
{
    const double scaled = unit * 32768.0;
    if (std::isnan(scaled)) {
        return 0;
    }
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

// One sample of a PCM or float frame as a value in [-1, 1).
double readUnitSample(const std::uint8_t* bytes, std::uint16_t formatTag, std::uint16_t bitsPerSample)
{
    if (formatTag == kWaveFormatIeeeFloat) {
        if (bitsPerSample == 32) {
            float value;
            std::memcpy(&value, bytes, sizeof value);
            return value;
        }
        if (bitsPerSample == 64) {
            double value;
            std::memcpy(&value, bytes, sizeof value);
            return value;
        }
        throw std::runtime_error("unsupported IEEE float bit depth.");
    }
    switch (bitsPerSample) {
    case 8: return (bytes[0] - 128) * 0.0078125;
    case 16: return std::ldexp(readInt16LE(bytes), -15);
    case 24: {
        const std::uint32_t raw = static_cast<std::uint32_t>(System::detail::readLittleEndian(bytes, 3));
        const std::int32_t signExtended = static_cast<std::int32_t>(raw << 8) >> 8;
        return std::ldexp(signExtended, -23);
    }
    default: return std::ldexp(static_cast<std::int32_t>(readUInt32LE(bytes)), -31);
    }
}

std::uint16_t derivedImaSamplesPerBlock(const WavFormatAndData& wav, const std::string& name)
{
    const std::uint32_t headerBytes = 4u * wav.channels;
    if (headerBytes >= wav.blockAlign || wav.bitsPerSample == 0) {
        failDecode(name, "cannot derive samplesPerBlock for this IMA-ADPCM format.");
    }
    const std::uint64_t derived = (static_cast<std::uint64_t>(wav.blockAlign - headerBytes) * 8)
            / (static_cast<std::uint64_t>(wav.channels) * wav.bitsPerSample)
        + 1;
    // A count past 16 bits says "as many as the block holds", not its low bits.
    return static_cast<std::uint16_t>(std::min<std::uint64_t>(derived, std::numeric_limits<std::uint16_t>::max()));
}

std::uint16_t adpcmSamplesPerBlock(const WavFormatAndData& wav, std::uint16_t tag, const std::string& name)
{
    if (wav.extension.size() >= 2) {
        return readUInt16LE(wav.extension.data());
    }
    if (tag == kWaveFormatMsAdpcm) {
        failDecode(name, "MS-ADPCM format chunk has no wSamplesPerBlock.");
    }
    return derivedImaSamplesPerBlock(wav, name);
}

std::vector<std::int16_t> decodeAdpcm(
    const WavFormatAndData& wav, std::uint16_t tag, std::uint16_t samplesPerBlock, const std::string& name)
{
    try {
        return tag == kWaveFormatMsAdpcm
            ? DecodeMsAdpcm(wav.data, wav.channels, wav.blockAlign, samplesPerBlock)
            : DecodeImaAdpcm(wav.data, wav.channels, wav.blockAlign, samplesPerBlock);
    } catch (const std::exception& error) {
        failDecode(name, error.what());
    }
}

Pcm16Audio adpcmToPcm16(const WavFormatAndData& wav, std::uint16_t tag, std::uint16_t samplesPerBlock,
    const std::string& name)
{
    const std::vector<std::int16_t> decoded = decodeAdpcm(wav, tag, samplesPerBlock, name);
    Pcm16Audio audio;
    try {
        audio.samples.reserve(decoded.size() * 2);
        for (const std::int16_t sample : decoded) {
            appendPcm16(audio.samples, sample);
        }
    } catch (const std::exception& error) {
        failDecode(name, error.what());
    }
    audio.frames = static_cast<std::uint32_t>(decoded.size() / wav.channels);
    return audio;
}

bool isSupportedPcmDepth(std::uint16_t tag, std::uint16_t bitsPerSample)
{
    switch (bitsPerSample) {
    case 8:
    case 16:
    case 24:
    case 32: return true;
    case 64: return tag == kWaveFormatIeeeFloat;
    default: return false;
    }
}

Pcm16Audio linearToPcm16(const WavFormatAndData& wav, std::uint16_t tag, const std::string& name)
{
    if (!isSupportedPcmDepth(tag, wav.bitsPerSample)) {
        failDecode(name, "unsupported bits-per-sample (" + std::to_string(wav.bitsPerSample) + ").");
    }
    const std::size_t sampleBytes = wav.bitsPerSample / 8u;
    const std::size_t frameBytes = wav.channels * sampleBytes;
    if (wav.data.size() % frameBytes != 0) {
        failDecode(name, "WAVE data size is not a whole number of sample frames.");
    }
    const std::size_t frames = wav.data.size() / frameBytes;
    if (frames > std::numeric_limits<std::uint32_t>::max()) {
        failDecode(name, "WAVE file has too many sample frames.");
    }
    Pcm16Audio audio;
    audio.samples.reserve(frames * wav.channels * 2);
    for (std::size_t offset = 0; offset < wav.data.size(); offset += sampleBytes) {
        appendPcm16(audio.samples, unitToPcm16(readUnitSample(&wav.data[offset], tag, wav.bitsPerSample)));
    }
    audio.frames = static_cast<std::uint32_t>(frames);
    return audio;
}

Pcm16Audio convertToPcm16(const WavFormatAndData& wav, const std::string& name)
{
    std::uint16_t tag = wav.formatTag;
    if (tag == kWaveFormatExtensible) {
        if (wav.extension.size() < kExtensibleSubFormatTagOffset + 2) {
            failDecode(name, "WAVE_FORMAT_EXTENSIBLE format chunk has no sub-format GUID.");
        }
        tag = readUInt16LE(&wav.extension[kExtensibleSubFormatTagOffset]);
        if (tag == kWaveFormatMsAdpcm || tag == kWaveFormatImaAdpcm) {
            return adpcmToPcm16(wav, tag, readUInt16LE(wav.extension.data()), name);
        }
    } else if (tag == kWaveFormatMsAdpcm || tag == kWaveFormatImaAdpcm) {
        return adpcmToPcm16(wav, tag, adpcmSamplesPerBlock(wav, tag, name), name);
    }
    if (tag == kWaveFormatPcm || tag == kWaveFormatIeeeFloat) {
        return linearToPcm16(wav, tag, name);
    }
    failDecode(name, "unsupported WAVE encoding (format tag " + std::to_string(tag)
            + "); only PCM, IEEE float, MS-ADPCM and IMA-ADPCM (optionally via WAVE_FORMAT_EXTENSIBLE for "
              "PCM/float) are decoded.");
}

// The sampler loop's end is inclusive: start + length may reach the frame
// count but not pass it.
void checkLoopWithin(const WavFormatAndData& wav, std::uint32_t frames, const std::string& name)
{
    if (wav.loopLength == 0) {
        return;
    }
    if (static_cast<std::uint64_t>(wav.loopStart) + wav.loopLength > frames) {
        failDecode(name, "the sampler loop (start " + std::to_string(wav.loopStart) + ", length "
                + std::to_string(wav.loopLength) + ") runs past the " + std::to_string(frames) + " decoded frames.");
    }
}

}  // namespace

Pcm16Audio DecodeWavToPcm16(std::span<const std::uint8_t> bytes, const std::string& name)
{
    const WavFormatAndData wav = ReadWavFormatAndData(bytes, name);
    if (wav.sampleRate > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        failDecode(name, "the sample rate " + std::to_string(wav.sampleRate) + " is out of range.");
    }
    Pcm16Audio audio = convertToPcm16(wav, name);
    checkLoopWithin(wav, audio.frames, name);
    audio.sampleRate = static_cast<std::int32_t>(wav.sampleRate);
    audio.channels = wav.channels;
    return audio;
}

}  // namespace VRA::Internal::Audio
