#pragma once

namespace OmbrixDravlin::Game {

enum class UltraPrepareOutcome {
    Kept,   // the targets of this size already stand
    Made,   // every target was made anew: exposure snaps, history restarts
    Failed, // the level is drawn as High from now on
};

} // namespace OmbrixDravlin::Game
