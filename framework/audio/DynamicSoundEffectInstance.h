#pragma once

#include "framework/audio/AudioChannels.h"
#include "framework/audio/SoundEffectInstance.h"
#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/TimeSpan.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace VRA::Internal::Audio {
struct MixerStream;
}

namespace Microsoft::Xna::Framework::Audio {

// A voice fed with PCM buffers by its caller. It counts the buffers the mixer
// has not consumed and the BufferNeeded events it owes; the framework update
// raises those, never the audio thread.
class DynamicSoundEffectInstance : public SoundEffectInstance {
public:
    // Owed events taken for delivery; void once the instance is disposed.
    struct NotificationBatch {
        std::int32_t count = 0;
        std::uint64_t generation = 0;
        std::uint64_t serial = 0;
    };

    DynamicSoundEffectInstance(int sampleRate, AudioChannels channels);
    DynamicSoundEffectInstance(const DynamicSoundEffectInstance&) = delete;
    DynamicSoundEffectInstance& operator=(const DynamicSoundEffectInstance&) = delete;
    ~DynamicSoundEffectInstance() override;

    const std::string& GetTypeName() const override;
    void Play() override;
    void Stop() override;
    // Not immediate: nothing changes.
    void Stop(bool immediate) override;
    bool getIsLoopedProperty() const override;
    // Only false is accepted.
    void setIsLoopedProperty(const bool& value) override;
    void setIsLoopedProperty(bool&& value) override;
    SoundState getStateProperty() override;
    using SoundEffectInstance::Dispose;
    void Dispose(bool disposing) override;

    int getPendingBufferCountProperty();
    System::TimeSpan GetSampleDuration(int sizeInBytes) const;
    int GetSampleSizeInBytes(const System::TimeSpan& duration) const;
    // 16-bit PCM; offset and count in bytes, on whole sample frames.
    void SubmitBuffer(const std::vector<std::uint8_t>& buffer, int offset, int count);
    void SubmitBuffer(const std::vector<std::uint8_t>& buffer);
    // 32-bit float samples; offset and count in samples.
    void SubmitFloatBufferEXT(const std::vector<float>& buffer, int offset, int count);
    void SubmitFloatBufferEXT(const std::vector<float>& buffer);

    NotificationBatch TakeNotificationBatch();
    void RestoreNotificationBatch(const NotificationBatch& batch);
    // True while the batch may still be delivered to this instance.
    bool IsBatchCurrent(const NotificationBatch& batch) const;
    // Delivers what this instance alone owes.
    void Update();

    System::EventHandler<System::EventArgs> BufferNeeded;

private:
    void ThrowIfDisposed() const;
    SoundState CurrentState() const;
    void RegisterForUpdates();
    void StopInternal(bool disposing);
    void EnsureStream();
    void SwitchSubmissionFormat(bool toFloat, const char* refusal);
    void QueueCopy(std::vector<std::uint8_t> bytes);
    void SubmitQueuedToStreamLocked();
    void RetireConsumedChunksLocked();
    int PendingCountLocked() const;

    std::int32_t sampleRate_;
    std::int32_t channels_;
    std::atomic<bool> submitsFloat_{false};
    bool streamIsFloat_ = false;
    VRA::Internal::Audio::MixerStream* stream_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> pendingBuffers_;
    std::deque<std::uint64_t> queuedChunkSizes_;
    std::int32_t pendingNotifications_ = 0;
    std::uint64_t notificationGeneration_ = 0;
    std::uint64_t notificationSerial_;
};

}  // namespace Microsoft::Xna::Framework::Audio
