#pragma once

#include <cstddef>
#include <span>

namespace VRA::Internal::Audio {

// False only for a RIFF WAVE image whose first "fmt " chunk is shorter than
// 16 bytes, runs past the image, or declares no channels, no sample rate or
// no block size. Images without such a chunk pass to the decoders.
bool PassesWavFormatPrecheck(std::span<const std::byte> image);

}  // namespace VRA::Internal::Audio
