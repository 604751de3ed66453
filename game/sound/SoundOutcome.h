#pragma once

#include <cstdint>
#include <string_view>

namespace OmbrixDravlin::Game {

// What became of one sound request.
enum class SoundOutcome : std::int32_t {
    Played = 0,
    OutOfReach = 1,
    StillPlaying = 2,
    MutedReplay = 3,
    MutedHidden = 4,
    MutedSoundsOff = 5,
    Missing = 6,
};

// The text the diagnostics overlay shows.
std::string_view SoundOutcomeText(SoundOutcome outcome);

} // namespace OmbrixDravlin::Game
