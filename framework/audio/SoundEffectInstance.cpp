#include "framework/audio/SoundEffectInstance.h"

#include "framework/audio/FilterCoefficients.h"

#include "framework/audio/MixerAudio.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/SoundEffect.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <cmath>

namespace Microsoft::Xna::Framework::Audio {

using namespace VRA::Internal::Audio;

namespace {

void ThrowUnlessInRange(float value, float low, float high)
{
    if (!(value >= low && value <= high)) {
        throw System::ArgumentOutOfRangeException("value");
    }
}

void ThrowIfNaN(float value)
{
    if (std::isnan(value)) {
        throw System::ArgumentOutOfRangeException("value");
    }
}

}  // namespace

SoundEffectInstance::SoundEffectInstance() = default;

SoundEffectInstance::SoundEffectInstance(const SoundEffect& sound)
    : registryToken_(sound.GetRegistryToken()),
      audio_(sound.getNativeAudioHandle()),
      loopStart_(static_cast<std::uint32_t>(sound.getLoopStart())),
      loopLength_(static_cast<std::uint32_t>(sound.getLoopLength()))
{
    SoundEffect::RegisterInstance(registryToken_, this);
}

SoundEffectInstance::SoundEffectInstance(SoundEffectInstance&& other)
{
    TakeFieldsFrom(other);
    playCalled_ = false;
    other.LeaveMovedFrom();
}

SoundEffectInstance& SoundEffectInstance::operator=(SoundEffectInstance&& other)
{
    if (this == &other) {
        return *this;
    }
    DestroyLiveTrack();
    if (registryToken_ != nullptr && !isDisposed_) {
        SoundEffect::UnregisterInstance(registryToken_, this);
    }
    const bool playCalled = playCalled_;
    TakeFieldsFrom(other);
    playCalled_ = playCalled;
    other.LeaveMovedFrom();
    return *this;
}

void SoundEffectInstance::TakeFieldsFrom(SoundEffectInstance& other)
{
    track_ = other.track_;
    playLocked_ = other.playLocked_;
    storedState_ = other.storedState_;
    trackGeneration_ = other.trackGeneration_;
    registryToken_ = std::move(other.registryToken_);
    audio_ = other.audio_;
    loopStart_ = other.loopStart_;
    loopLength_ = other.loopLength_;
    xactLoopCount_ = other.xactLoopCount_;
    wetBus_ = other.wetBus_;
    wetGain_ = other.wetGain_;
    isLooped_ = other.isLooped_;
    isDisposed_ = other.isDisposed_;
    volume_ = other.volume_;
    pan_ = other.pan_;
    pitch_ = other.pitch_;
    is3D_ = other.is3D_;
    gain3D_ = other.gain3D_;
    dopplerFactor_ = other.dopplerFactor_;
    pan3D_ = other.pan3D_;
    filter_ = std::move(other.filter_);
    if (registryToken_ != nullptr && !isDisposed_) {
        SoundEffect::UnregisterInstance(registryToken_, &other);
        SoundEffect::RegisterInstance(registryToken_, this);
    }
}

void SoundEffectInstance::LeaveMovedFrom()
{
    track_ = nullptr;
    audio_ = nullptr;
    registryToken_.reset();
    playLocked_ = false;
    storedState_ = SoundState::Stopped;
    isDisposed_ = true;
}

SoundEffectInstance::~SoundEffectInstance()
{
    if (!isDisposed_) {
        SoundEffectInstance::Dispose(true);
    }
}

const std::string& SoundEffectInstance::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Audio.SoundEffectInstance";
    return name;
}

void SoundEffectInstance::ThrowIfDisposed() const
{
    System::ObjectDisposedException::ThrowIf(isDisposed_, "SoundEffectInstance");
}

void SoundEffectInstance::ForgetStaleTrack()
{
    if (track_ != nullptr && trackGeneration_ != GetMixerEngineGeneration()) {
        track_ = nullptr;
    }
}

bool SoundEffectInstance::HasLiveTrack() const
{
    return track_ != nullptr && trackGeneration_ == GetMixerEngineGeneration();
}

MixerTrack* SoundEffectInstance::GetLiveTrackHandle() const
{
    return HasLiveTrack() ? track_ : nullptr;
}

void SoundEffectInstance::AdoptTrack(MixerTrack* track, std::uint64_t generation)
{
    track_ = track;
    trackGeneration_ = generation;
}

void SoundEffectInstance::DestroyLiveTrack()
{
    ForgetStaleTrack();
    if (track_ != nullptr) {
        StopMixerTrack(track_);
        DestroyMixerTrack(track_);
        track_ = nullptr;
    }
}

MixerPlayOptions SoundEffectInstance::BuildPlayOptions() const
{
    MixerPlayOptions options;
    options.haltWhenExhausted = true;
    if (xactLoopCount_ != -2) {
        options.loops = xactLoopCount_;
        options.playTail = xactLoopCount_ > 0;
    } else if (isLooped_) {
        options.loops = -1;
    }
    if (options.loops != 0 && (loopStart_ != 0 || loopLength_ != 0)) {
        options.hasLoopStart = true;
        options.loopStartFrame = loopStart_;
        if (loopLength_ != 0) {
            options.hasMaxFrame = true;
            options.maxFrame = static_cast<std::int64_t>(loopStart_) + loopLength_;
        }
    }
    return options;
}

void SoundEffectInstance::Play()
{
    ThrowIfDisposed();
    playCalled_ = true;
    if (getStateProperty() == SoundState::Playing) {
        return;
    }
    playLocked_ = true;
    ForgetStaleTrack();
    if (storedState_ == SoundState::Paused && track_ != nullptr) {
        ResumeMixerTrack(track_);
        storedState_ = SoundState::Playing;
        return;
    }
    storedState_ = SoundState::Stopped;
    if (audio_ == nullptr) {
        return;
    }
    EnsureMixer();
    if (track_ == nullptr) {
        track_ = CreateMixerTrack();
        trackGeneration_ = GetMixerEngineGeneration();
        if (track_ == nullptr) {
            return;
        }
    }
    if (!SetMixerTrackAudio(track_, audio_)) {
        return;
    }
    INTERNAL_applyComposedTrackProperties();
    SetMixerTrackWetSend(track_, wetBus_, wetGain_);
    if (PlayMixerTrack(track_, BuildPlayOptions())) {
        storedState_ = SoundState::Playing;
    }
}

SoundState SoundEffectInstance::getStateProperty()
{
    ThrowIfDisposed();
    ForgetStaleTrack();
    if (track_ == nullptr) {
        return SoundState::Stopped;
    }
    if (IsMixerTrackPaused(track_)) {
        return SoundState::Paused;
    }
    if (IsMixerTrackPlaying(track_)) {
        return SoundState::Playing;
    }
    storedState_ = SoundState::Stopped;
    return SoundState::Stopped;
}

void SoundEffectInstance::Pause()
{
    ThrowIfDisposed();
    if (getStateProperty() == SoundState::Playing) {
        PauseMixerTrack(track_);
        storedState_ = SoundState::Paused;
    }
}

void SoundEffectInstance::Resume()
{
    ThrowIfDisposed();
    const SoundState state = getStateProperty();
    if (state == SoundState::Paused) {
        ResumeMixerTrack(track_);
        storedState_ = SoundState::Playing;
    } else if (state == SoundState::Stopped) {
        Play();
    }
}

// Stop(true) is what Stop() means for this class and for any override.
void SoundEffectInstance::Stop()
{
    Stop(true);
}

void SoundEffectInstance::Stop(bool immediate)
{
    ThrowIfDisposed();
    ForgetStaleTrack();
    if (track_ == nullptr) {
        if (immediate) {
            storedState_ = SoundState::Stopped;
        }
        return;
    }
    if (immediate) {
        StopMixerTrack(track_);
        storedState_ = SoundState::Stopped;
    } else {
        ExitMixerTrackLoop(track_);
    }
}

void SoundEffectInstance::setIsLoopedProperty(const bool& value)
{
    ThrowIfDisposed();
    if (playLocked_) {
        throw System::InvalidOperationException();
    }
    isLooped_ = value;
}

void SoundEffectInstance::setIsLoopedProperty(bool&& value)
{
    const bool copy = value;
    setIsLoopedProperty(copy);
}

void SoundEffectInstance::setVolumeProperty(const float& value)
{
    ThrowIfDisposed();
    ThrowUnlessInRange(value, 0.0f, 1.0f);
    volume_ = value;
    INTERNAL_applyComposedTrackProperties();
}

void SoundEffectInstance::setVolumeProperty(float&& value)
{
    const float copy = value;
    setVolumeProperty(copy);
}

void SoundEffectInstance::setPanProperty(const float& value)
{
    ThrowIfDisposed();
    if (!playCalled_) {
        is3D_ = false;
    } else if (is3D_) {
        throw System::InvalidOperationException("Pan cannot be set on a playing instance that is using 3D audio.");
    }
    ThrowUnlessInRange(value, -1.0f, 1.0f);
    pan_ = value;
    INTERNAL_applyComposedTrackProperties();
}

void SoundEffectInstance::setPanProperty(float&& value)
{
    const float copy = value;
    setPanProperty(copy);
}

void SoundEffectInstance::setPitchProperty(const float& value)
{
    ThrowIfDisposed();
    ThrowUnlessInRange(value, -1.0f, 1.0f);
    pitch_ = value;
    dopplerFactor_ = 1.0f;
    INTERNAL_applyComposedTrackProperties();
}

void SoundEffectInstance::setPitchProperty(float&& value)
{
    const float copy = value;
    setPitchProperty(copy);
}

void SoundEffectInstance::SetXactVolume(float volume)
{
    ThrowIfDisposed();
    ThrowIfNaN(volume);
    volume_ = std::clamp(volume, 0.0f, 16777216.0f);
    INTERNAL_applyComposedTrackProperties();
}

void SoundEffectInstance::SetXactPitch(float pitch)
{
    ThrowIfDisposed();
    ThrowIfNaN(pitch);
    pitch_ = std::clamp(pitch, -2.0f, 2.0f);
    INTERNAL_applyComposedTrackProperties();
}

void SoundEffectInstance::SetXactLoopCount(std::uint8_t count)
{
    xactLoopCount_ = count == 255 ? -1 : count;
}

void SoundEffectInstance::SetXactReverbBus(std::uint64_t busHandle, float gain)
{
    wetBus_ = busHandle;
    wetGain_ = gain;
    if (HasLiveTrack()) {
        SetMixerTrackWetSend(track_, busHandle, gain);
    }
}

void SoundEffectInstance::INTERNAL_applyReverb(float gain)
{
    wetGain_ = gain;
    if (HasLiveTrack()) {
        SetMixerTrackWetSend(track_, wetBus_, gain);
    }
}

void SoundEffectInstance::SetPositionalValuesInternal(float gain, float pan, float dopplerFactor)
{
    is3D_ = true;
    gain3D_ = gain;
    pan3D_ = pan;
    dopplerFactor_ = dopplerFactor;
    INTERNAL_applyComposedTrackProperties();
}

void SoundEffectInstance::INTERNAL_applyComposedTrackProperties()
{
    if (!HasLiveTrack()) {
        return;
    }
    filter_.EnsureTrackDspState(track_);
    SetMixerTrackGain(track_, volume_ * gain3D_);
    SetMixerTrackStereoUnity(track_);
    filter_.SetPan(is3D_ ? pan3D_ : pan_);
    SetMixerTrackFrequencyRatio(track_, std::max(0.01f, CalculatePitchRatio(pitch_) * dopplerFactor_));
}

void SoundEffectInstance::Dispose()
{
    Dispose(true);
}

void SoundEffectInstance::Dispose(bool)
{
    if (isDisposed_) {
        return;
    }
    DestroyLiveTrack();
    if (registryToken_ != nullptr) {
        SoundEffect::UnregisterInstance(registryToken_, this);
        registryToken_.reset();
    }
    storedState_ = SoundState::Stopped;
    isDisposed_ = true;
}

}  // namespace Microsoft::Xna::Framework::Audio
