#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Media {

enum class MediaState : std::int32_t {
    Stopped = 0,
    Playing = 1,
    Paused = 2,
};

}  // namespace Microsoft::Xna::Framework::Media
