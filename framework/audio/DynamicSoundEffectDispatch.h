#pragma once

#include "framework/audio/DynamicSoundEffectInstance.h"

#include <cstddef>

namespace Microsoft::Xna::Framework::Audio {

// Turns the owed counts of the registered streaming voices into BufferNeeded
// events, once per framework update. Counts taken but not delivered because a
// handler threw are given back for the next update.
class DynamicSoundEffectDispatch {
public:
    struct Entry {
        DynamicSoundEffectInstance* instance = nullptr;
        DynamicSoundEffectInstance::NotificationBatch batch;
    };

    DynamicSoundEffectDispatch() = delete;

    static void UpdateFrameworkStreams();
    static void Deliver(DynamicSoundEffectInstance* instance, const DynamicSoundEffectInstance::NotificationBatch& batch);
    static void RestoreAll(const Entry* entries, std::size_t count) noexcept;

private:
    static bool IsRegistered(const DynamicSoundEffectInstance* instance);
    static bool StillOwed(const DynamicSoundEffectInstance* instance,
                          const DynamicSoundEffectInstance::NotificationBatch& batch);
};

}  // namespace Microsoft::Xna::Framework::Audio
