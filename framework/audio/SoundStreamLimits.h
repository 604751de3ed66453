#pragma once

#include <cstdint>

namespace VRA::Internal::Audio {

// Whole-stream reads stop here, like every other whole-file content read.
inline constexpr std::int64_t kMaxSoundStreamBytes = 64 * 1024 * 1024;

}  // namespace VRA::Internal::Audio
