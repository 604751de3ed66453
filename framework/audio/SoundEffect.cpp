#include "framework/audio/SoundEffect.h"

#include "framework/audio/EnsureMixerOrThrowXna.h"
#include "framework/audio/FireAndForgetPlayback.h"
#include "framework/audio/MixerAudio.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerLock.h"
#include "framework/audio/PcmBufferDiagnostics.h"
#include "framework/audio/SoundEffectImpl.h"
#include "framework/audio/SoundEffectInstance.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <span>

namespace Microsoft::Xna::Framework::Audio {

using namespace VRA::Internal::Audio;

namespace {

struct SoundEffectTuning {
    std::atomic<float> masterVolume{1.0f};
    std::atomic<float> distanceScale{1.0f};
    std::atomic<float> dopplerScale{1.0f};
    std::atomic<float> speedOfSound{343.5f};
};

SoundEffectTuning& Tuning()
{
    static SoundEffectTuning tuning;
    return tuning;
}

bool IsStandardRate(int sampleRate)
{
    return sampleRate >= 8000 && sampleRate <= 48000;
}

void CheckStandardFormat(int sampleRate, AudioChannels channels)
{
    if (!IsStandardRate(sampleRate)) {
        throw System::ArgumentOutOfRangeException("sampleRate");
    }
    if (channels != AudioChannels::Mono && channels != AudioChannels::Stereo) {
        throw System::ArgumentOutOfRangeException("channels");
    }
}

// Whole milliseconds, rounded in single precision, as ticks.
std::int64_t RoundedMillisecondTicks(std::int64_t frames, int sampleRate)
{
    const float milliseconds = static_cast<float>(frames) * 1000.0f / static_cast<float>(sampleRate);
    return static_cast<std::int64_t>(milliseconds + 0.5f) * System::TimeSpan::TicksPerMillisecond;
}

}  // namespace

SoundEffect::SoundEffect() : impl_(std::make_shared<Impl>()), ownershipLink_(this) {}

SoundEffect::SoundEffect(const std::string& path) : SoundEffect()
{
    if (path.empty()) {
        return;
    }
    EnsureMixerOrThrowXna();
    impl_->audio = LoadMixerAudioFile(path, true);
    if (impl_->audio == nullptr) {
        throw System::NotSupportedException("Failed to load sound: " + path + " \u2014 " + GetMixerError());
    }
    const MixerFormat format = GetMixerAudioFormat(impl_->audio.get());
    if (format.sampleRate > 0 && format.channels > 0) {
        impl_->sampleRate = format.sampleRate;
        impl_->channels = format.channels;
    }
}

SoundEffect::SoundEffect(const std::vector<std::uint8_t>& buffer, int offset, int count, int sampleRate,
                         AudioChannels channels, int loopStart, int loopLength, RateRange range)
    : SoundEffect()
{
    BuildFromPcm(buffer, offset, count, sampleRate, channels, loopStart, loopLength, range);
}

SoundEffect::SoundEffect(const std::vector<std::uint8_t>& buffer, int offset, int count, int sampleRate,
                         AudioChannels channels, int loopStart, int loopLength)
    : SoundEffect(buffer, offset, count, sampleRate, channels, loopStart, loopLength, RateRange::Standard)
{
}

SoundEffect::SoundEffect(const std::vector<std::uint8_t>& buffer, int sampleRate, AudioChannels channels)
    : SoundEffect()
{
    if (buffer.empty()) {
        throw System::ArgumentException("The buffer is empty.");
    }
    BuildFromPcm(buffer, 0, static_cast<int>(std::min<std::size_t>(buffer.size(), std::numeric_limits<int>::max())),
                 sampleRate, channels, 0, 0, RateRange::Standard);
}

SoundEffect::SoundEffect(std::shared_ptr<Impl> impl, std::string name)
    : impl_(std::move(impl)), name_(std::move(name)), ownershipLink_(this)
{
}

SoundEffect::SoundEffect(SoundEffect&& other)
    : impl_(std::move(other.impl_)),
      name_(std::move(other.name_)),
      isDisposed_(other.isDisposed_),
      retainedDurationTicks_(other.retainedDurationTicks_),
      loopStart_(other.loopStart_),
      loopLength_(other.loopLength_),
      ownershipLink_(this, std::move(other.ownershipLink_))
{
}

SoundEffect& SoundEffect::operator=(SoundEffect&& other)
{
    if (this == &other) {
        return *this;
    }
    impl_ = std::move(other.impl_);
    name_ = std::move(other.name_);
    isDisposed_ = other.isDisposed_;
    retainedDurationTicks_ = other.retainedDurationTicks_;
    loopStart_ = other.loopStart_;
    loopLength_ = other.loopLength_;
    ownershipLink_ = std::move(other.ownershipLink_);
    return *this;
}

SoundEffect::~SoundEffect() = default;

void SoundEffect::BuildFromPcm(const std::vector<std::uint8_t>& buffer, int offset, int count, int sampleRate,
                               AudioChannels channels, int loopStart, int loopLength, RateRange range)
{
    const bool extended = range == RateRange::Extended;
    const bool rateAccepted = extended ? (sampleRate >= 1000 && sampleRate <= 200000) : IsStandardRate(sampleRate);
    if (!rateAccepted) {
        throw System::ArgumentOutOfRangeException("sampleRate");
    }
    if (channels != AudioChannels::Mono && channels != AudioChannels::Stereo) {
        throw System::ArgumentOutOfRangeException("channels");
    }
    const std::size_t frameSize = 2u * static_cast<std::size_t>(channels);
    const std::size_t size = buffer.size();
    if (size == 0 || size % frameSize != 0) {
        throw System::ArgumentException("The buffer is empty or not a whole number of sample frames.");
    }
    if (offset < 0 || static_cast<std::size_t>(offset) >= size || offset % frameSize != 0) {
        throw System::ArgumentException("The offset is outside the buffer or not on a sample frame.");
    }
    if (count <= 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > size ||
        count % frameSize != 0) {
        throw System::ArgumentException("The count is outside the buffer or not a whole number of sample frames.");
    }
    const std::int64_t frames = count / static_cast<std::int64_t>(frameSize);
    if (loopStart < 0 || loopLength < 0 || static_cast<std::int64_t>(loopStart) + loopLength > frames) {
        throw System::ArgumentException("The loop region lies outside the sound.");
    }
    if (!extended && loopLength == 0) {
        SetLoopRegion(0, static_cast<std::int32_t>(frames));
    } else {
        SetLoopRegion(loopStart, loopLength);
    }
    if (!extended) {
        impl_->storedDurationTicks = RoundedMillisecondTicks(frames, sampleRate);
    }
    impl_->pcmFrameCount = frames;
    impl_->pcmSampleRate = sampleRate;

    const std::uint8_t* bytes = buffer.data() + offset;
    WarnAboutSuspiciousPcm(bytes, static_cast<std::size_t>(count));
    EnsureMixerOrThrowXna();
    impl_->audio = LoadMixerRawAudio(std::as_bytes(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(count))),
                                     MixerFormat{sampleRate, static_cast<std::int32_t>(channels), 0});
    if (impl_->audio == nullptr) {
        throw System::NotSupportedException("Failed to create sound from buffer: " + GetMixerError());
    }
    impl_->sampleRate = sampleRate;
    impl_->channels = static_cast<std::int32_t>(channels);
}

void SoundEffect::SetLoopRegion(std::int32_t start, std::int32_t length)
{
    loopStart_ = start;
    loopLength_ = length;
}

const std::string& SoundEffect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Audio.SoundEffect";
    return name;
}

System::TimeSpan SoundEffect::getDurationProperty() const
{
    if (impl_ == nullptr) {
        return System::TimeSpan(isDisposed_ ? retainedDurationTicks_ : 0);
    }
    if (impl_->storedDurationTicks >= 0) {
        return System::TimeSpan(impl_->storedDurationTicks);
    }
    return GetDecodedDurationInternal();
}

void SoundEffect::SetStoredDurationInternal(std::int64_t ticks)
{
    if (impl_ != nullptr) {
        impl_->storedDurationTicks = ticks;
    }
}

System::TimeSpan SoundEffect::GetDecodedDurationInternal() const
{
    if (impl_ == nullptr) {
        return System::TimeSpan::Zero;
    }
    if (impl_->audio != nullptr && impl_->sampleRate > 0) {
        const std::int64_t frames = GetMixerAudioDuration(impl_->audio.get());
        if (frames > 0) {
            return System::TimeSpan::FromSeconds(static_cast<double>(frames) / impl_->sampleRate);
        }
    }
    if (impl_->pcmFrameCount > 0 && impl_->pcmSampleRate > 0) {
        return System::TimeSpan::FromSeconds(static_cast<double>(impl_->pcmFrameCount) / impl_->pcmSampleRate);
    }
    return System::TimeSpan::Zero;
}

std::int64_t SoundEffect::DurationToRetainTicks() const
{
    if (impl_ != nullptr && impl_->storedDurationTicks >= 0) {
        return impl_->storedDurationTicks;
    }
    return GetDecodedDurationInternal().getTicksProperty();
}

void SoundEffect::ReleaseKeepingDuration()
{
    if (isDisposed_) {
        return;
    }
    retainedDurationTicks_ = DurationToRetainTicks();
    impl_.reset();
    isDisposed_ = true;
}

void SoundEffect::setNameProperty(std::string&& value)
{
    System::ObjectDisposedException::ThrowIf(isDisposed_, "SoundEffect");
    if (value.empty()) {
        throw System::ArgumentNullException("value");
    }
    name_ = std::move(value);
}

void SoundEffect::setNameProperty(const std::string& value)
{
    setNameProperty(std::string(value));
}

MixerAudio* SoundEffect::getNativeAudioHandle() const
{
    return impl_ != nullptr ? impl_->audio.get() : nullptr;
}

std::shared_ptr<void> SoundEffect::GetRegistryToken() const
{
    return impl_;
}

SoundEffectInstance SoundEffect::CreateInstance()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    System::ObjectDisposedException::ThrowIf(isDisposed_, "SoundEffect");
    return SoundEffectInstance(*this);
}

void SoundEffect::Dispose()
{
    if (ownershipLink_.DisposeRepresentative()) {
        return;
    }
    std::shared_ptr<Impl> impl;
    std::vector<SoundEffectInstance*> instances;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (isDisposed_) {
            return;
        }
        impl = impl_;
        if (impl != nullptr) {
            instances = impl->liveInstances;
        }
        ReleaseKeepingDuration();
    }
    if (impl != nullptr) {
        impl->fireAndForget->MarkDisposed();
        StopFireAndForgetVoices(*impl->fireAndForget);
    }
    for (SoundEffectInstance* instance : instances) {
        if (instance != nullptr) {
            instance->Dispose();
        }
    }
    impl.reset();
    ownershipLink_.MarkDisposed();
}

std::shared_ptr<System::IDisposable> SoundEffect::GetContentDisposalRecord() const
{
    if (auto record = ownershipLink_.Record()) {
        return record;
    }
    auto* representative = new SoundEffect(impl_, name_);
    representative->isDisposed_ = isDisposed_;
    representative->SetLoopRegion(loopStart_, loopLength_);
    std::shared_ptr<System::IDisposable> held(representative);
    return ownershipLink_.Capture(held, representative->ownershipLink_);
}

void SoundEffect::DetachContentOwnership() const
{
    if (ownershipLink_.Record() == nullptr) {
        return;
    }
    const std::shared_ptr<System::IDisposable> released = ownershipLink_.ReleaseExclusiveOwnership();
    if (released == nullptr) {
        throw System::InvalidOperationException("The sound has another content-owned wrapper.");
    }
    if (auto* representative = dynamic_cast<SoundEffect*>(released.get())) {
        representative->ReleaseKeepingDuration();
    }
}

void SoundEffect::RegisterInstance(const std::shared_ptr<void>& impl, SoundEffectInstance* instance)
{
    if (impl == nullptr || instance == nullptr) {
        return;
    }
    static_cast<Impl*>(impl.get())->liveInstances.push_back(instance);
}

void SoundEffect::UnregisterInstance(const std::shared_ptr<void>& impl, SoundEffectInstance* instance)
{
    if (impl == nullptr || instance == nullptr) {
        return;
    }
    std::erase(static_cast<Impl*>(impl.get())->liveInstances, instance);
}

int SoundEffect::GetLiveInstanceCountInternal() const
{
    return impl_ != nullptr ? static_cast<int>(impl_->liveInstances.size()) : 0;
}

int SoundEffect::GetFireAndForgetVoiceCountForTests() const
{
    if (impl_ == nullptr) {
        return 0;
    }
    const MixerLock lock;
    return impl_->fireAndForget->CountVoices();
}

System::TimeSpan SoundEffect::GetSampleDuration(int sizeInBytes, int sampleRate, AudioChannels channels)
{
    if (sizeInBytes < 0) {
        throw System::ArgumentException("Buffer size cannot be negative.", "sizeInBytes");
    }
    CheckStandardFormat(sampleRate, channels);
    if (sizeInBytes == 0) {
        return System::TimeSpan::Zero;
    }
    const int frames = sizeInBytes / (2 * static_cast<int>(channels));
    return System::TimeSpan(RoundedMillisecondTicks(frames, sampleRate));
}

int SoundEffect::GetSampleSizeInBytes(const System::TimeSpan& duration, int sampleRate, AudioChannels channels)
{
    const double milliseconds = duration.getTotalMillisecondsProperty();
    if (milliseconds < 0.0 || milliseconds > 2147483647.0) {
        throw System::ArgumentOutOfRangeException("duration");
    }
    CheckStandardFormat(sampleRate, channels);
    if (duration.getTicksProperty() == 0) {
        return 0;
    }
    const double v = static_cast<double>(static_cast<float>(sampleRate) / 1000.0f) * milliseconds;
    if (!(v > -2147483649.0 && v < 2147483648.0)) {
        throw System::ArgumentOutOfRangeException("duration");
    }
    const std::int64_t n = static_cast<std::int64_t>(v);
    const std::int64_t channelCount = static_cast<std::int64_t>(channels);
    const std::int64_t a = n + (n % channelCount);
    const std::int64_t result = channelCount * a * 2;
    if (a > std::numeric_limits<std::int32_t>::max() || result > std::numeric_limits<std::int32_t>::max() ||
        result < std::numeric_limits<std::int32_t>::min()) {
        throw System::ArgumentOutOfRangeException("duration");
    }
    return static_cast<int>(result);
}

float SoundEffect::getMasterVolumeProperty()
{
    return Tuning().masterVolume.load();
}

void SoundEffect::setMasterVolumeProperty(const float& value)
{
    if (!(value >= 0.0f && value <= 1.0f)) {
        throw System::ArgumentOutOfRangeException("value");
    }
    EnsureMixerOrThrowXna();
    SetMixerMasterGain(value);
    Tuning().masterVolume.store(value);
}

void SoundEffect::setMasterVolumeProperty(float&& value)
{
    const float copy = value;
    setMasterVolumeProperty(copy);
}

float SoundEffect::getDistanceScaleProperty()
{
    return Tuning().distanceScale.load();
}

void SoundEffect::setDistanceScaleProperty(float value)
{
    if (value < 0.0f) {
        throw System::ArgumentOutOfRangeException("value");
    }
    const float smallest = std::numeric_limits<float>::denorm_min();
    Tuning().distanceScale.store(value <= smallest ? smallest : value);
}

float SoundEffect::getDopplerScaleProperty()
{
    return Tuning().dopplerScale.load();
}

void SoundEffect::setDopplerScaleProperty(float value)
{
    if (!(value >= 0.0f)) {
        throw System::ArgumentOutOfRangeException("value");
    }
    Tuning().dopplerScale.store(value);
}

float SoundEffect::getSpeedOfSoundProperty()
{
    return Tuning().speedOfSound.load();
}

void SoundEffect::setSpeedOfSoundProperty(float value)
{
    if (!(value > 0.0f)) {
        throw System::ArgumentOutOfRangeException("value");
    }
    Tuning().speedOfSound.store(value);
}

}  // namespace Microsoft::Xna::Framework::Audio
