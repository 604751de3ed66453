#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Audio {

enum class SoundState : std::int32_t {
    Playing = 0,
    Paused = 1,
    Stopped = 2,
};

}  // namespace Microsoft::Xna::Framework::Audio
