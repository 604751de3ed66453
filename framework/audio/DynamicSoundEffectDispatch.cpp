#include "framework/audio/DynamicSoundEffectDispatch.h"

#include "framework/audio/FrameworkDispatcher.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Microsoft::Xna::Framework::Audio {

bool DynamicSoundEffectDispatch::IsRegistered(const DynamicSoundEffectInstance* instance)
{
    const std::lock_guard<std::mutex> registry(FrameworkDispatcher::StreamsMutex);
    const std::vector<DynamicSoundEffectInstance*>& streams = FrameworkDispatcher::Streams;
    return std::find(streams.begin(), streams.end(), instance) != streams.end();
}

// The registry is checked first: a destroyed instance has left it, so it is
// never touched.
bool DynamicSoundEffectDispatch::StillOwed(const DynamicSoundEffectInstance* instance,
                                           const DynamicSoundEffectInstance::NotificationBatch& batch)
{
    return IsRegistered(instance) && instance->IsBatchCurrent(batch);
}

void DynamicSoundEffectDispatch::UpdateFrameworkStreams()
{
    std::vector<DynamicSoundEffectInstance*> streams;
    {
        const std::lock_guard<std::mutex> registry(FrameworkDispatcher::StreamsMutex);
        streams = FrameworkDispatcher::Streams;
    }
    std::vector<Entry> entries;
    entries.reserve(streams.size());
    for (DynamicSoundEffectInstance* instance : streams) {
        if (instance == nullptr || instance->getIsDisposedProperty()) {
            continue;
        }
        try {
            entries.push_back(Entry{instance, instance->TakeNotificationBatch()});
        } catch (...) {
            RestoreAll(entries.data(), entries.size());
            throw;
        }
    }
    for (const Entry& entry : entries) {
        if (entry.batch.count <= 0) {
            continue;
        }
        try {
            Deliver(entry.instance, entry.batch);
        } catch (...) {
            RestoreAll(entries.data(), entries.size());
            throw;
        }
    }
    const std::lock_guard<std::mutex> registry(FrameworkDispatcher::StreamsMutex);
    std::erase_if(FrameworkDispatcher::Streams, [](const DynamicSoundEffectInstance* instance) {
        return instance == nullptr || instance->getIsDisposedProperty();
    });
}

void DynamicSoundEffectDispatch::Deliver(DynamicSoundEffectInstance* instance,
                                         const DynamicSoundEffectInstance::NotificationBatch& batch)
{
    for (std::int32_t i = 0; i < batch.count; ++i) {
        if (!StillOwed(instance, batch)) {
            return;
        }
        instance->BufferNeeded.Raise(instance, System::EventArgs::Empty);
    }
}

void DynamicSoundEffectDispatch::RestoreAll(const Entry* entries, std::size_t count) noexcept
{
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries[i];
        if (entry.batch.count < 1) {
            continue;
        }
        try {
            if (StillOwed(entry.instance, entry.batch)) {
                entry.instance->RestoreNotificationBatch(entry.batch);
            }
        } catch (...) {
            // A lock that cannot be taken loses only this entry's count.
        }
    }
}

}  // namespace Microsoft::Xna::Framework::Audio
