#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace VRA::Internal::Audio {

struct LoopRegion {
    std::int32_t start = 0;
    std::int32_t length = 0;
};

// The first loop of the first "smpl" chunk of a RIFF WAVE image. Its end frame
// is inclusive and must lie inside the sound's frameCount frames.
std::optional<LoopRegion> FindWaveSmplLoop(std::span<const std::uint8_t> image, std::int64_t frameCount);

}  // namespace VRA::Internal::Audio
