#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace VRA::Internal::Audio {

// Name of a container whose signature starts the bytes ("RIFF/WAVE", "Ogg",
// "MP3 (ID3 tag)", "XNB"), if any.
std::optional<std::string> DetectContainerSignature(const std::uint8_t* bytes, std::size_t size);
// True above 7.9 bits per byte over at least 256 bytes: compressed data or
// float samples rather than 16-bit PCM.
bool LooksImplausiblyHighEntropyForPcm16(const std::uint8_t* bytes, std::size_t size);
// Logs a warning when the bytes given as raw PCM look like something else.
void WarnAboutSuspiciousPcm(const std::uint8_t* bytes, std::size_t size);

}  // namespace VRA::Internal::Audio
