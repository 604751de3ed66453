#pragma once

#include <cstdint>

namespace VRA::Audio::Mix {

// Frame numbers count frames of the track's input.
struct PlayOptions {
    // 0 plays once, n > 0 repeats n more times, -1 forever.
    int loops = 0;
    // When the input runs out: stop (true) or keep playing silence (false).
    bool haltWhenExhausted = true;
    // Where each repetition starts.
    std::int64_t loopStartFrame = 0;
    // Where each pass ends; -1 for the end of the input.
    std::int64_t maxFrame = -1;
    std::int64_t startFrame = 0;
};

}  // namespace VRA::Audio::Mix
