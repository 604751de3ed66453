#include "game/sound/SoundOutcome.h"

namespace OmbrixDravlin::Game {

std::string_view SoundOutcomeText(SoundOutcome outcome)
{
    switch (outcome) {
    case SoundOutcome::Played: return "played";
    case SoundOutcome::OutOfReach: return "out of reach";
    case SoundOutcome::StillPlaying: return "channel still playing";
    case SoundOutcome::MutedReplay: return "muted: replay";
    case SoundOutcome::MutedHidden: return "muted: hidden Mirvo";
    case SoundOutcome::MutedSoundsOff: return "muted: sounds off";
    case SoundOutcome::Missing: return "missing channel/WAV";
    }
    return "unknown";
}

} // namespace OmbrixDravlin::Game
