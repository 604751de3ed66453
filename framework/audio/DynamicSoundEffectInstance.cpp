#include "framework/audio/DynamicSoundEffectInstance.h"

#include "framework/audio/AudioLog.h"
#include "framework/audio/DynamicSoundEffectDispatch.h"
#include "framework/audio/EnsureMixerOrThrowXna.h"
#include "framework/audio/FrameworkDispatcher.h"
#include "framework/audio/FrameworkUpdates.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerStream.h"
#include "framework/audio/MixerTrack.h"
#include "framework/audio/SoundEffect.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <span>
#include <utility>

namespace Microsoft::Xna::Framework::Audio {

namespace {

namespace AudioMix = VRA::Internal::Audio;
using VRA::LogLevel;

std::uint64_t NextNotificationSerial()
{
    static std::atomic<std::uint64_t> serials{0};
    return ++serials;
}

void RunStreamingSoundUpdates()
{
    DynamicSoundEffectDispatch::UpdateFrameworkStreams();
}

std::int32_t CheckedSampleRate(int sampleRate)
{
    if (sampleRate < 8000 || sampleRate > 48000) {
        throw System::ArgumentOutOfRangeException("sampleRate");
    }
    return sampleRate;
}

std::int32_t CheckedChannels(AudioChannels channels)
{
    if (channels != AudioChannels::Mono && channels != AudioChannels::Stereo) {
        throw System::ArgumentOutOfRangeException("channels");
    }
    return static_cast<std::int32_t>(channels);
}

}  // namespace

DynamicSoundEffectInstance::DynamicSoundEffectInstance(int sampleRate, AudioChannels channels)
    : notificationSerial_(NextNotificationSerial())
{
    sampleRate_ = CheckedSampleRate(sampleRate);
    channels_ = CheckedChannels(channels);
}

DynamicSoundEffectInstance::~DynamicSoundEffectInstance()
{
    if (!getIsDisposedProperty()) {
        DynamicSoundEffectInstance::Dispose(true);
    }
}

const std::string& DynamicSoundEffectInstance::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Audio.DynamicSoundEffectInstance";
    return name;
}

void DynamicSoundEffectInstance::ThrowIfDisposed() const
{
    System::ObjectDisposedException::ThrowIf(getIsDisposedProperty(), "DynamicSoundEffectInstance");
}

SoundState DynamicSoundEffectInstance::CurrentState() const
{
    AudioMix::MixerTrack* track = GetLiveTrackHandle();
    if (track == nullptr) {
        return SoundState::Stopped;
    }
    if (AudioMix::IsMixerTrackPaused(track)) {
        return SoundState::Paused;
    }
    if (AudioMix::IsMixerTrackPlaying(track)) {
        return SoundState::Playing;
    }
    return getStoredState();
}

SoundState DynamicSoundEffectInstance::getStateProperty()
{
    ThrowIfDisposed();
    return CurrentState();
}

bool DynamicSoundEffectInstance::getIsLoopedProperty() const
{
    ThrowIfDisposed();
    return false;
}

void DynamicSoundEffectInstance::setIsLoopedProperty(const bool& value)
{
    ThrowIfDisposed();
    if (value) {
        throw System::InvalidOperationException("A DynamicSoundEffectInstance cannot be looped.");
    }
}

void DynamicSoundEffectInstance::setIsLoopedProperty(bool&& value)
{
    const bool copy = value;
    setIsLoopedProperty(copy);
}

int DynamicSoundEffectInstance::getPendingBufferCountProperty()
{
    ThrowIfDisposed();
    const std::lock_guard<std::mutex> lock(mutex_);
    RetireConsumedChunksLocked();
    return PendingCountLocked();
}

System::TimeSpan DynamicSoundEffectInstance::GetSampleDuration(int sizeInBytes) const
{
    ThrowIfDisposed();
    return SoundEffect::GetSampleDuration(sizeInBytes, sampleRate_, static_cast<AudioChannels>(channels_));
}

int DynamicSoundEffectInstance::GetSampleSizeInBytes(const System::TimeSpan& duration) const
{
    ThrowIfDisposed();
    return SoundEffect::GetSampleSizeInBytes(duration, sampleRate_, static_cast<AudioChannels>(channels_));
}

void DynamicSoundEffectInstance::SubmitBuffer(const std::vector<std::uint8_t>& buffer, int offset, int count)
{
    ThrowIfDisposed();
    const std::size_t frame = 2u * static_cast<std::size_t>(channels_);
    const std::size_t size = buffer.size();
    if (size == 0 || size % frame != 0) {
        throw System::ArgumentException("The buffer is empty or not a whole number of sample frames.");
    }
    if (offset < 0 || static_cast<std::size_t>(offset) >= size || static_cast<std::size_t>(offset) % frame != 0) {
        throw System::ArgumentException("The offset is outside the buffer or not on a sample frame.");
    }
    if (count <= 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > size ||
        static_cast<std::size_t>(count) % frame != 0) {
        throw System::ArgumentException("The count is outside the buffer or not a whole number of sample frames.");
    }
    SwitchSubmissionFormat(false, "Submit an integer buffer before Playing!");
    const auto first = buffer.begin() + offset;
    QueueCopy(std::vector<std::uint8_t>(first, first + count));
}

void DynamicSoundEffectInstance::SubmitBuffer(const std::vector<std::uint8_t>& buffer)
{
    SubmitBuffer(buffer, 0, static_cast<int>(std::min<std::size_t>(buffer.size(), INT32_MAX)));
}

void DynamicSoundEffectInstance::SubmitFloatBufferEXT(const std::vector<float>& buffer, int offset, int count)
{
    ThrowIfDisposed();
    const std::size_t n = buffer.size();
    if (offset < 0 || count < 0 || n < static_cast<std::size_t>(offset) ||
        n - static_cast<std::size_t>(offset) < static_cast<std::size_t>(count)) {
        throw System::ArgumentOutOfRangeException("count");
    }
    SwitchSubmissionFormat(true, "Submit a float buffer before Playing!");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * sizeof(float));
    if (!bytes.empty()) {
        std::memcpy(bytes.data(), buffer.data() + offset, bytes.size());
    }
    QueueCopy(std::move(bytes));
}

void DynamicSoundEffectInstance::SubmitFloatBufferEXT(const std::vector<float>& buffer)
{
    SubmitFloatBufferEXT(buffer, 0, static_cast<int>(std::min<std::size_t>(buffer.size(), INT32_MAX)));
}

// The stream is made for one sample format, so it changes only while stopped.
void DynamicSoundEffectInstance::SwitchSubmissionFormat(bool toFloat, const char* refusal)
{
    if (submitsFloat_.load() != toFloat) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (CurrentState() != SoundState::Stopped) {
            throw System::InvalidOperationException(refusal);
        }
    }
    submitsFloat_.exchange(toFloat);
}

void DynamicSoundEffectInstance::QueueCopy(std::vector<std::uint8_t> bytes)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    RetireConsumedChunksLocked();
    pendingBuffers_.push_back(std::move(bytes));
    const SoundState state = CurrentState();
    if (state == SoundState::Playing || state == SoundState::Paused) {
        SubmitQueuedToStreamLocked();
    }
}

void DynamicSoundEffectInstance::SubmitQueuedToStreamLocked()
{
    if (stream_ == nullptr) {
        return;
    }
    const std::vector<std::vector<std::uint8_t>> taken = std::exchange(pendingBuffers_, {});
    for (const std::vector<std::uint8_t>& buffer : taken) {
        if (AudioMix::PutMixerStreamData(stream_, std::as_bytes(std::span(buffer)))) {
            queuedChunkSizes_.push_back(buffer.size());
        } else {
            AudioMix::LogAudio(LogLevel::ERROR, "[DynamicSoundEffectInstance] stream submit failed (", buffer.size(),
                               " bytes dropped): ", AudioMix::GetMixerError());
        }
    }
}

// Consumption is only seen through the stream's queued byte count: whole
// buffers behind it have been played.
void DynamicSoundEffectInstance::RetireConsumedChunksLocked()
{
    if (stream_ == nullptr) {
        return;
    }
    const int queued = AudioMix::GetMixerStreamQueuedBytes(stream_);
    if (queued < 0) {
        return;
    }
    const std::uint64_t total = std::accumulate(queuedChunkSizes_.begin(), queuedChunkSizes_.end(), std::uint64_t{0});
    if (total < static_cast<std::uint64_t>(queued)) {
        return;
    }
    std::uint64_t consumed = total - static_cast<std::uint64_t>(queued);
    while (!queuedChunkSizes_.empty() && consumed >= queuedChunkSizes_.front()) {
        consumed -= queuedChunkSizes_.front();
        queuedChunkSizes_.pop_front();
        if (PendingCountLocked() <= 2) {
            ++pendingNotifications_;
        }
    }
}

int DynamicSoundEffectInstance::PendingCountLocked() const
{
    return static_cast<int>(pendingBuffers_.size() + queuedChunkSizes_.size());
}

void DynamicSoundEffectInstance::Play()
{
    ThrowIfDisposed();
    const SoundState state = CurrentState();
    if (state == SoundState::Playing) {
        return;
    }
    if (state == SoundState::Paused) {
        if (AudioMix::MixerTrack* track = GetLiveTrackHandle()) {
            AudioMix::ResumeMixerTrack(track);
        }
        setStoredState(SoundState::Playing);
        return;
    }
    int queuedAtStart = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        queuedAtStart = PendingCountLocked();
    }
    AudioMix::EnsureMixerOrThrowXna();
    EnsureStream();
    if (stream_ == nullptr) {
        AudioMix::LogAudio(LogLevel::ERROR, "[DynamicSoundEffectInstance] queued stream creation failed: ",
                           AudioMix::GetMixerError());
        return;
    }
    AudioMix::MixerTrack* track = GetLiveTrackHandle();
    if (track == nullptr) {
        track = AudioMix::CreateMixerTrack();
        if (track == nullptr) {
            AudioMix::LogAudio(LogLevel::ERROR, "[DynamicSoundEffectInstance] track creation failed: ",
                               AudioMix::GetMixerError());
            return;
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        AdoptTrack(track, AudioMix::GetMixerEngineGeneration());
    }
    if (!AudioMix::SetMixerTrackStream(track, stream_)) {
        AudioMix::LogAudio(LogLevel::ERROR, "[DynamicSoundEffectInstance] stream attachment failed: ",
                           AudioMix::GetMixerError());
        return;
    }
    INTERNAL_applyComposedTrackProperties();
    // Runs on an empty stream too, waiting for data.
    AudioMix::MixerPlayOptions forever;
    forever.loops = -1;
    if (!AudioMix::PlayMixerTrack(track, forever)) {
        AudioMix::LogAudio(LogLevel::ERROR, "[DynamicSoundEffectInstance] track playback failed: ",
                           AudioMix::GetMixerError());
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        SubmitQueuedToStreamLocked();
    }
    MarkPlayCalled();
    setStoredState(SoundState::Playing);
    if (queuedAtStart <= 2) {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++pendingNotifications_;
    }
    RegisterForUpdates();
}

void DynamicSoundEffectInstance::EnsureStream()
{
    const bool asFloat = submitsFloat_.load();
    if (stream_ != nullptr && streamIsFloat_ == asFloat) {
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        AudioMix::DestroyMixerStream(std::exchange(stream_, nullptr));
    }
    AudioMix::MixerStream* stream =
        AudioMix::CreateMixerStream(AudioMix::MixerFormat{sampleRate_, channels_, asFloat ? 1 : 0});
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stream_ = stream;
    }
    streamIsFloat_ = asFloat;
}

void DynamicSoundEffectInstance::Stop()
{
    ThrowIfDisposed();
    RegisterForUpdates();
    StopInternal(false);
}

void DynamicSoundEffectInstance::Stop(bool immediate)
{
    ThrowIfDisposed();
    if (immediate) {
        Stop();
    }
}

void DynamicSoundEffectInstance::StopInternal(bool disposing)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        AudioMix::MixerTrack* track = GetLiveTrackHandle();
        if (track != nullptr) {
            AudioMix::StopMixerTrack(track);
        }
        if (disposing) {
            ++notificationGeneration_;
            pendingNotifications_ = 0;
        } else {
            RetireConsumedChunksLocked();
            const int pending = PendingCountLocked();
            if (pending >= 1) {
                pendingNotifications_ += std::min(pending - 1, 2);
            }
        }
        if (track != nullptr) {
            AudioMix::DestroyMixerTrack(track);
        }
        ForgetTrack();
        if (stream_ != nullptr) {
            AudioMix::ClearMixerStream(stream_);
        }
        setStoredState(SoundState::Stopped);
        pendingBuffers_.clear();
        queuedChunkSizes_.clear();
    }
    if (disposing) {
        const std::lock_guard<std::mutex> registry(FrameworkDispatcher::StreamsMutex);
        std::erase(FrameworkDispatcher::Streams, this);
    }
}

void DynamicSoundEffectInstance::Dispose(bool disposing)
{
    if (getIsDisposedProperty()) {
        return;
    }
    StopInternal(true);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        AudioMix::DestroyMixerStream(std::exchange(stream_, nullptr));
    }
    SoundEffectInstance::Dispose(disposing);
}

void DynamicSoundEffectInstance::RegisterForUpdates()
{
    const std::lock_guard<std::mutex> registry(FrameworkDispatcher::StreamsMutex);
    std::vector<DynamicSoundEffectInstance*>& streams = FrameworkDispatcher::Streams;
    if (std::find(streams.begin(), streams.end(), this) == streams.end()) {
        streams.push_back(this);
    }
    VRA::Internal::FrameworkUpdates::Install(VRA::Internal::FrameworkUpdates::Slot::StreamingSounds,
                                             RunStreamingSoundUpdates);
}

DynamicSoundEffectInstance::NotificationBatch DynamicSoundEffectInstance::TakeNotificationBatch()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (CurrentState() == SoundState::Playing) {
        SubmitQueuedToStreamLocked();
    }
    RetireConsumedChunksLocked();
    const NotificationBatch batch{pendingNotifications_, notificationGeneration_, notificationSerial_};
    pendingNotifications_ = 0;
    return batch;
}

void DynamicSoundEffectInstance::RestoreNotificationBatch(const NotificationBatch& batch)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (batch.generation == notificationGeneration_) {
        pendingNotifications_ += batch.count;
    }
}

bool DynamicSoundEffectInstance::IsBatchCurrent(const NotificationBatch& batch) const
{
    if (getIsDisposedProperty()) {
        return false;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    return batch.serial == notificationSerial_ && batch.generation == notificationGeneration_;
}

void DynamicSoundEffectInstance::Update()
{
    if (getIsDisposedProperty()) {
        return;
    }
    const NotificationBatch batch = TakeNotificationBatch();
    if (batch.count <= 0) {
        return;
    }
    try {
        DynamicSoundEffectDispatch::Deliver(this, batch);
    } catch (...) {
        const DynamicSoundEffectDispatch::Entry entry{this, batch};
        DynamicSoundEffectDispatch::RestoreAll(&entry, 1);
        throw;
    }
}

}  // namespace Microsoft::Xna::Framework::Audio
