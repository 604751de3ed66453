#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Audio {

enum class AudioChannels : std::int32_t {
    Mono = 1,
    Stereo = 2,
};

}  // namespace Microsoft::Xna::Framework::Audio
