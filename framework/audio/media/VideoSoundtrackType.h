#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Media {

enum class VideoSoundtrackType : std::int32_t { Music = 0, Dialog = 1, MusicAndDialog = 2 };

}  // namespace Microsoft::Xna::Framework::Media
