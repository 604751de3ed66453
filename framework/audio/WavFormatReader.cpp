#include "framework/audio/WavFormatReader.h"

#include "framework/audio/RiffBytes.h"
#include "framework/audio/WavErrorText.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace VRA::Internal::Audio {

namespace {

constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kFormatFieldBytes = 16;
constexpr std::size_t kFormatExtensionOffset = 18;
constexpr std::size_t kSamplerLoopCountOffset = 28;
constexpr std::size_t kSamplerFirstLoopStartOffset = 44;
constexpr std::size_t kSamplerFirstLoopEndOffset = 48;
constexpr std::size_t kSamplerWithOneLoopBytes = 60;

bool hasFourCC(const std::uint8_t* bytes, const char* fourCC)
{
    return std::memcmp(bytes, fourCC, 4) == 0;
}

[[noreturn]] void failWav(const std::string& name, const char* message)
{
    throw std::runtime_error(WavErrorText(name, message));
}

void readFormatChunk(std::span<const std::uint8_t> payload, const std::string& name, WavFormatAndData& wav)
{
    if (payload.size() < kFormatFieldBytes) {
        failWav(name, "the format chunk is too short.");
    }
    wav.formatTag = readUInt16LE(&payload[0]);
    wav.channels = readUInt16LE(&payload[2]);
    wav.sampleRate = readUInt32LE(&payload[4]);
    wav.averageBytesPerSecond = readUInt32LE(&payload[8]);
    wav.blockAlign = readUInt16LE(&payload[12]);
    wav.bitsPerSample = readUInt16LE(&payload[14]);
    if (payload.size() >= kFormatExtensionOffset) {
        const std::size_t declared = readUInt16LE(&payload[16]);
        const auto extension = payload.subspan(
            kFormatExtensionOffset, std::min(declared, payload.size() - kFormatExtensionOffset));
        wav.extension.assign(extension.begin(), extension.end());
    }
}

void readSamplerChunk(std::span<const std::uint8_t> payload, const std::string& name, WavFormatAndData& wav)
{
    if (payload.size() < kSamplerWithOneLoopBytes || readUInt32LE(&payload[kSamplerLoopCountOffset]) == 0) {
        return;
    }
    const std::uint32_t start = readUInt32LE(&payload[kSamplerFirstLoopStartOffset]);
    // The end is the loop's last frame, inclusive.
    const std::uint32_t end = readUInt32LE(&payload[kSamplerFirstLoopEndOffset]);
    if (end < start) {
        return;
    }
    if (end - start == 0xFFFFFFFFu) {
        failWav(name, "the sampler loop length is too large to represent.");
    }
    wav.loopStart = start;
    wav.loopLength = end - start + 1;
}

}  // namespace

WavFormatAndData ReadWavFormatAndData(std::span<const std::uint8_t> bytes, const std::string& name)
{
    if (bytes.size() < kRiffHeaderBytes || !hasFourCC(&bytes[0], "RIFF") || !hasFourCC(&bytes[8], "WAVE")) {
        failWav(name, "not a RIFF/WAVE file.");
    }
    if (bytes.size() < kRiffHeaderBytes + kChunkHeaderBytes) {
        failWav(name, "no format chunk.");
    }
    WavFormatAndData wav;
    bool formatFound = false;
    bool dataFound = false;
    std::uint64_t position = kRiffHeaderBytes;
    while (position + kChunkHeaderBytes <= bytes.size()) {
        const std::uint8_t* header = &bytes[static_cast<std::size_t>(position)];
        const std::uint64_t declared = readUInt32LE(header + 4);
        const std::size_t payloadStart = static_cast<std::size_t>(position + kChunkHeaderBytes);
        if (payloadStart == bytes.size() && declared > 0) {
            break;
        }
        // A chunk that claims more than the image holds is cut to what is there.
        const auto payload = bytes.subspan(
            payloadStart, static_cast<std::size_t>(std::min<std::uint64_t>(declared, bytes.size() - payloadStart)));
        if (hasFourCC(header, "fmt ")) {
            readFormatChunk(payload, name, wav);
            formatFound = true;
        } else if (hasFourCC(header, "data")) {
            wav.data.assign(payload.begin(), payload.end());
            dataFound = true;
        } else if (hasFourCC(header, "smpl")) {
            readSamplerChunk(payload, name, wav);
        }
        position += kChunkHeaderBytes + declared + (declared & 1);
    }
    if (!formatFound) {
        failWav(name, "no format chunk.");
    }
    if (!dataFound || wav.data.empty()) {
        failWav(name, "no audio data.");
    }
    if (wav.channels == 0 || wav.sampleRate == 0 || wav.blockAlign == 0) {
        failWav(name, "the format names no channels, no rate or no block size.");
    }
    return wav;
}

}  // namespace VRA::Internal::Audio
