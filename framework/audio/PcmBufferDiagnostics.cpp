#include "framework/audio/PcmBufferDiagnostics.h"

#include "framework/platform/Logger.h"

#include <array>
#include <cmath>
#include <cstring>

namespace VRA::Internal::Audio {

namespace {

bool StartsWithSignature(const std::uint8_t* bytes, std::size_t size, const char* signature)
{
    const std::size_t length = std::strlen(signature);
    return size >= length && std::memcmp(bytes, signature, length) == 0;
}

}  // namespace

std::optional<std::string> DetectContainerSignature(const std::uint8_t* bytes, std::size_t size)
{
    if (StartsWithSignature(bytes, size, "RIFF")) {
        return "RIFF/WAVE";
    }
    if (StartsWithSignature(bytes, size, "OggS")) {
        return "Ogg";
    }
    if (StartsWithSignature(bytes, size, "ID3")) {
        return "MP3 (ID3 tag)";
    }
    if (StartsWithSignature(bytes, size, "XNB")) {
        return "XNB";
    }
    return std::nullopt;
}

bool LooksImplausiblyHighEntropyForPcm16(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 256) {
        return false;
    }
    std::array<std::size_t, 256> counts{};
    for (std::size_t i = 0; i < size; ++i) {
        ++counts[bytes[i]];
    }
    double entropy = 0.0;
    for (std::size_t count : counts) {
        if (count != 0) {
            const double p = static_cast<double>(count) / static_cast<double>(size);
            entropy -= p * std::log2(p);
        }
    }
    return entropy > 7.9;
}

void WarnAboutSuspiciousPcm(const std::uint8_t* bytes, std::size_t size)
{
    if (const auto container = DetectContainerSignature(bytes, size)) {
        Logger::Log(LogLevel::WARN,
                    "[SoundEffect] Warning: raw PCM buffer starts with a " + *container +
                        " signature, not raw PCM16LE sample data -- passing whole-file bytes to this constructor "
                        "decodes the container's header as audio samples, producing garbage output. Use "
                        "SoundEffect(const std::string&) to load a file instead.",
                    LogCategory::AUDIO, true);
        return;
    }
    if (LooksImplausiblyHighEntropyForPcm16(bytes, size)) {
        Logger::Log(LogLevel::WARN,
                    "[SoundEffect] Warning: raw PCM buffer has implausibly high byte-level entropy for real 16-bit "
                    "audio -- this often indicates compressed (Ogg/MP3, without a recognizable header) or otherwise "
                    "non-PCM16 data (e.g. float32 samples byte-reinterpreted as PCM16) was passed to this "
                    "constructor instead of raw PCM16LE samples.",
                    LogCategory::AUDIO, true);
    }
}

}  // namespace VRA::Internal::Audio
