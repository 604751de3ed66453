#pragma once

#include <mutex>
#include <vector>

namespace Microsoft::Xna::Framework::Audio {
class DynamicSoundEffectInstance;
}

namespace Microsoft::Xna::Framework {

// The per-frame pump for game-thread work of the sound and media framework:
// the game calls Update once during its construction and after every update.
class FrameworkDispatcher {
public:
    FrameworkDispatcher() = delete;

    // Runs the installed update slots in slot order, then the storage-volume
    // poll and the touch panel update.
    static void Update();

    // Streaming sounds to service, guarded by StreamsMutex.
    static inline std::vector<Audio::DynamicSoundEffectInstance*> Streams;
    static inline std::mutex StreamsMutex;
    // Raised by the media player; its update slot turns them into events.
    static inline bool MediaStateChanged = false;
    static inline bool ActiveSongChanged = false;
};

}  // namespace Microsoft::Xna::Framework
