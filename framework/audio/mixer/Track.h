#pragma once

#include "framework/audio/mixer/MixCallbacks.h"
#include "framework/audio/mixer/PlayOptions.h"
#include "framework/audio/mixer/TrackInput.h"
#include "framework/audio/mixer/TrackResampler.h"

#include <cstdint>
#include <span>

namespace VRA::Audio::Mix {

class MixAudio;
class MixStream;

// One voice of a mixer. Made and destroyed by its Mixer; every operation
// takes the mixer's lock.
class Track {
public:
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    ~Track();

    Mixer& GetMixer() const { return mixer_; }

    // Null options play once from the start and halt at the end.
    bool Play(const PlayOptions* options);
    // A playing or paused track stops and reports it to the stopped callback
    // before this returns.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    bool IsPaused() const;

    void SetGain(float gain);
    float Gain() const;
    // Clamped to 0.01..100; applies from the next frame generated.
    void SetFrequencyRatio(float ratio);
    float FrequencyRatio() const;
    void SetLoops(int loops);
    // Renders the track as stereo with these side gains.
    void SetStereo(float left, float right);

    bool SetAudio(MixAudio* audio);
    bool SetAudioStream(MixStream* stream);

    void SetMixCallback(TrackMixCallback callback, void* userdata);
    void SetStoppedCallback(TrackStoppedCallback callback, void* userdata);
    // The previous context, if any, is cleaned up first.
    void SetContext(void* context, TrackContextCleanup cleanup);
    void* Context() const;

private:
    friend class Mixer;
    enum class State { Stopped, Playing, Paused };

    explicit Track(Mixer& mixer) : mixer_(mixer) {}
    void SetInputChannels(int channels);
    // Mixes into `mix`; stops (and reports) when the input ends.
    void MixInto(std::span<float> mix, std::size_t frames);
    std::size_t RenderSegment(float* out, std::size_t frames, TrackInput::Status& status);
    void MapChannels(const float* in, float* out, std::size_t frames) const;
    void StopAndReport();

    Mixer& mixer_;
    TrackInput input_;
    TrackResampler resampler_;
    State state_ = State::Stopped;
    bool haltWhenExhausted_ = true;
    // Counts plays, so that a restart from the stopped callback is seen.
    std::uint64_t playSerial_ = 0;
    float gain_ = 1.0f;
    float ratio_ = 1.0f;
    bool stereo_ = false;
    float leftGain_ = 1.0f;
    float rightGain_ = 1.0f;
    TrackMixCallback mixCallback_ = nullptr;
    void* mixUserdata_ = nullptr;
    TrackStoppedCallback stoppedCallback_ = nullptr;
    void* stoppedUserdata_ = nullptr;
    void* context_ = nullptr;
    TrackContextCleanup contextCleanup_ = nullptr;
    // Destroyed from inside a pass; freed when the pass ends.
    bool doomed_ = false;
};

}  // namespace VRA::Audio::Mix
