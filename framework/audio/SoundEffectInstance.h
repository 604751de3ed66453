#pragma once

#include "framework/audio/MixerTrack.h"
#include "framework/audio/SoundState.h"
#include "framework/audio/InstanceFilter.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <cstdint>
#include <memory>

namespace VRA::Internal::Audio {
class MixerAudio;
}

namespace Microsoft::Xna::Framework::Audio {

class SoundEffect;

// One controllable voice of a sound. Its mixer track is made by the first Play
// and kept until disposal.
class SoundEffectInstance : public System::Object, public System::IDisposable {
public:
    SoundEffectInstance();
    explicit SoundEffectInstance(const SoundEffect& sound);
    SoundEffectInstance(SoundEffectInstance&& other);
    SoundEffectInstance& operator=(SoundEffectInstance&& other);
    SoundEffectInstance(const SoundEffectInstance&) = delete;
    SoundEffectInstance& operator=(const SoundEffectInstance&) = delete;
    ~SoundEffectInstance() override;

    const std::string& GetTypeName() const override;
    virtual void Play();
    virtual void Stop();
    virtual void Stop(bool immediate);
    virtual void Pause();
    virtual void Resume();
    void Dispose() override;
    virtual bool getIsDisposedProperty() const { return isDisposed_; }
    virtual bool getIsLoopedProperty() const { return isLooped_; }
    virtual void setIsLoopedProperty(const bool& value);
    virtual void setIsLoopedProperty(bool&& value);
    virtual SoundState getStateProperty();
    virtual void Dispose(bool disposing);

    float getVolumeProperty() const { return volume_; }
    void setVolumeProperty(const float& value);
    void setVolumeProperty(float&& value);
    float getPanProperty() const { return pan_; }
    void setPanProperty(const float& value);
    void setPanProperty(float&& value);
    float getPitchProperty() const { return pitch_; }
    void setPitchProperty(const float& value);
    void setPitchProperty(float&& value);

    VRA::Internal::Audio::MixerTrack* GetLiveTrackHandle() const;

    void SetXactVolume(float volume);
    void SetXactPitch(float pitch);
    void SetXactLoopCount(std::uint8_t count);
    void SetXactReverbBus(std::uint64_t busHandle, float gain);
    void INTERNAL_applyReverb(float gain);
    void INTERNAL_applyComposedTrackProperties();
    // What 3D positioning computed; makes this a 3D sound.
    void SetPositionalValuesInternal(float gain, float pan, float dopplerFactor);
    float INTERNAL_getPanStateForTest() const { return filter_.GetPanStateForTest(); }

protected:
    // For voices that make and release their own track.
    void AdoptTrack(VRA::Internal::Audio::MixerTrack* track, std::uint64_t generation);
    void ForgetTrack() { track_ = nullptr; }
    SoundState getStoredState() const { return storedState_; }
    void setStoredState(SoundState state) { storedState_ = state; }
    void MarkPlayCalled() { playCalled_ = true; }

private:
    void ThrowIfDisposed() const;
    bool HasLiveTrack() const;
    // Forgets a track of a destroyed mixer without touching it.
    void ForgetStaleTrack();
    void DestroyLiveTrack();
    VRA::Internal::Audio::MixerPlayOptions BuildPlayOptions() const;
    void TakeFieldsFrom(SoundEffectInstance& other);
    void LeaveMovedFrom();

    VRA::Internal::Audio::MixerTrack* track_ = nullptr;
    bool playLocked_ = false;
    SoundState storedState_ = SoundState::Stopped;
    std::uint64_t trackGeneration_ = 0;
    std::shared_ptr<void> registryToken_;
    VRA::Internal::Audio::MixerAudio* audio_ = nullptr;
    std::uint32_t loopStart_ = 0;
    std::uint32_t loopLength_ = 0;
    // -2 not set, -1 forever.
    std::int32_t xactLoopCount_ = -2;
    std::uint64_t wetBus_ = 0;
    float wetGain_ = 1.0f;
    bool isLooped_ = false;
    bool isDisposed_ = false;
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    float pitch_ = 0.0f;
    bool is3D_ = false;
    bool playCalled_ = false;
    float gain3D_ = 1.0f;
    float dopplerFactor_ = 1.0f;
    float pan3D_ = 0.0f;
    VRA::Internal::Audio::InstanceFilter filter_;
};

}  // namespace Microsoft::Xna::Framework::Audio
