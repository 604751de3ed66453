#pragma once

#include "framework/platform/ContentSizeLimit.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace VRA::Internal::Media {

// Tags and pictures are read from the whole file held in memory; larger files
// are refused rather than read.
inline constexpr std::uint64_t MaxTagFileBytes = VRA::Internal::kContentFileSizeLimit;

// The whole file; empty when it cannot be opened or holds nothing. Throws
// std::length_error for a file above MaxTagFileBytes.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

}  // namespace VRA::Internal::Media
