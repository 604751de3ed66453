#pragma once

#include <cstdint>

namespace VRA::Internal {

// Whole-file reads of content (compiled assets, sound streams, tag scans) stop
// here, so that a damaged or hostile file cannot exhaust memory.
inline constexpr std::uint64_t kContentFileSizeLimit = 64 * 1024 * 1024;

}  // namespace VRA::Internal
