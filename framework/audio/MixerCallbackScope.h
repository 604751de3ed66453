#pragma once

namespace VRA::Internal::Audio {

// Kept while a mixer callback runs on this thread, so that a track destroyed
// from inside one is destroyed later.
class MixerCallbackScope {
public:
    MixerCallbackScope();
    MixerCallbackScope(const MixerCallbackScope&) = delete;
    MixerCallbackScope& operator=(const MixerCallbackScope&) = delete;
    ~MixerCallbackScope();

    static bool IsInsideCallback();
};

}  // namespace VRA::Internal::Audio
