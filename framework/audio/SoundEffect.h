#pragma once

#include "framework/audio/AudioChannels.h"
#include "framework/platform/ContentOwnedResource.h"
#include "framework/platform/ContentOwnershipLink.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace System::IO {
class Stream;
}

namespace VRA::Internal::Audio {
class MixerAudio;
}

namespace Microsoft::Xna::Framework::Audio {

class SoundEffectInstance;

// Audio decoded once and played any number of times, as fire-and-forget
// voices or through instances.
class SoundEffect : public System::Object, public System::IDisposable, public VRA::Internal::ContentOwnedResource {
public:
    struct Impl;

    enum class RateRange : std::int32_t {
        // 8000 to 48000 Hz: the public constructors.
        Standard = 0,
        // 1000 to 200000 Hz: content readers.
        Extended = 1,
    };

    explicit SoundEffect(const std::string& path);
    SoundEffect(const std::vector<std::uint8_t>& buffer, int offset, int count, int sampleRate,
                AudioChannels channels, int loopStart, int loopLength, RateRange range);
    SoundEffect(const std::vector<std::uint8_t>& buffer, int offset, int count, int sampleRate,
                AudioChannels channels, int loopStart, int loopLength);
    SoundEffect(const std::vector<std::uint8_t>& buffer, int sampleRate, AudioChannels channels);
    SoundEffect(std::shared_ptr<Impl> impl, std::string name);
    SoundEffect(SoundEffect&& other);
    SoundEffect& operator=(SoundEffect&& other);
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;
    // Does not dispose: voices and instances go on playing.
    ~SoundEffect() override;

    const std::string& GetTypeName() const override;
    std::shared_ptr<System::IDisposable> GetContentDisposalRecord() const override;
    void Dispose() override;

    System::TimeSpan getDurationProperty() const;
    void SetStoredDurationInternal(std::int64_t ticks);
    System::TimeSpan GetDecodedDurationInternal() const;
    void ReleaseKeepingDuration();
    const std::string& getNameProperty() const { return name_; }
    void setNameProperty(std::string&& value);
    void setNameProperty(const std::string& value);
    bool getIsDisposedProperty() const { return isDisposed_; }
    VRA::Internal::Audio::MixerAudio* getNativeAudioHandle() const;
    std::int32_t getLoopStart() const { return loopStart_; }
    std::int32_t getLoopLength() const { return loopLength_; }
    // The implementation record as the instances' registry token.
    std::shared_ptr<void> GetRegistryToken() const;

    SoundEffectInstance CreateInstance();
    void DetachContentOwnership() const;

    bool Play(float volume, float pitch, float pan);
    bool Play();
    static SoundEffect* FromStream(std::istream& stream);
    static SoundEffect* FromStream(System::IO::Stream& source);

    static void RegisterInstance(const std::shared_ptr<void>& impl, SoundEffectInstance* instance);
    static void UnregisterInstance(const std::shared_ptr<void>& impl, SoundEffectInstance* instance);
    int GetLiveInstanceCountInternal() const;
    int GetFireAndForgetVoiceCountForTests() const;

    static System::TimeSpan GetSampleDuration(int sizeInBytes, int sampleRate, AudioChannels channels);
    static int GetSampleSizeInBytes(const System::TimeSpan& duration, int sampleRate, AudioChannels channels);

    static float getMasterVolumeProperty();
    static void setMasterVolumeProperty(const float& value);
    static void setMasterVolumeProperty(float&& value);
    static float getDistanceScaleProperty();
    static void setDistanceScaleProperty(float value);
    static float getDopplerScaleProperty();
    static void setDopplerScaleProperty(float value);
    static float getSpeedOfSoundProperty();
    static void setSpeedOfSoundProperty(float value);

private:
    SoundEffect();
    void SetLoopRegion(std::int32_t start, std::int32_t length);
    void BuildFromPcm(const std::vector<std::uint8_t>& buffer, int offset, int count, int sampleRate,
                      AudioChannels channels, int loopStart, int loopLength, RateRange range);
    std::int64_t DurationToRetainTicks() const;

    std::shared_ptr<Impl> impl_;
    mutable std::mutex mutex_;
    std::string name_;
    bool isDisposed_ = false;
    std::int64_t retainedDurationTicks_ = 0;
    std::int32_t loopStart_ = 0;
    std::int32_t loopLength_ = 0;
    mutable VRA::Internal::ContentOwnershipLink ownershipLink_;
};

}  // namespace Microsoft::Xna::Framework::Audio
