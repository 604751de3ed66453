#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace VRA::Internal::Media {

// Tags and pictures are read from the whole file held in memory; larger files
// are refused rather than read.
inline constexpr std::uint64_t MaxTagFileBytes = std::uint64_t{64} * 1024 * 1024;

// The whole file; empty when it cannot be opened or holds nothing. Throws
// std::length_error for a file above MaxTagFileBytes.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

}  // namespace VRA::Internal::Media
