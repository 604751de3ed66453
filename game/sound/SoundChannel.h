#pragma once

#include <cstdint>

namespace OmbrixDravlin::Def {

// One of the game's 93 sounds, 0 to 92; each has its own wave file.
using SoundChannel = std::uint8_t;

} // namespace OmbrixDravlin::Def
