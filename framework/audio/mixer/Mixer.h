#pragma once

#include "framework/audio/mixer/MixCallbacks.h"
#include "framework/audio/mixer/MixAudioFormat.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace VRA::Audio::Mix {

class MixAudio;
class Track;

// Mixes its tracks into whatever buffer the caller hands to Generate; it has
// no device of its own. One recursive lock guards everything the generating
// thread reads; callbacks run under it.
class Mixer {
public:
    // Frames mixed per step; the scratch buffers hold this many.
    static constexpr std::size_t kChunkFrames = 1024;

    // Output in signed 16-bit or float, 1..255 channels. Null with the mixer
    // error set for another format.
    static std::unique_ptr<Mixer> Create(const MixAudioFormat& output);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    // Destroys every track and every loaded audio, without callbacks.
    ~Mixer();

    const MixAudioFormat& Format() const { return format_; }
    // Fills `bytes` bytes (whole frames) and returns that count, or -1.
    int Generate(void* buffer, int bytes);

    // Lockable, so that std::lock_guard<Mixer> holds the mixer.
    void lock() const { mutex_.lock(); }
    void unlock() const { mutex_.unlock(); }

    float Gain() const;
    void SetGain(float gain);
    void SetPostMixCallback(PostMixCallback callback, void* userdata);

    Track* CreateTrack();
    void DestroyTrack(Track* track);

    MixAudio* LoadAudio(const std::string& path, bool predecode);
    // Decodes the image now; the bytes are not needed afterwards.
    MixAudio* LoadAudioNoCopy(std::span<const std::byte> image);
    MixAudio* LoadRawAudio(std::span<const std::byte> pcm, const MixAudioFormat& format);
    // Tracks playing it keep it until they let go.
    void DestroyAudio(MixAudio* audio);
    std::shared_ptr<MixAudio> ShareAudio(const MixAudio* audio) const;

    // Scratch for one track's samples in the output channel layout.
    std::span<float> TrackScratch() { return trackScratch_; }
    std::span<float> InputScratch() { return inputScratch_; }

private:
    explicit Mixer(const MixAudioFormat& format);
    MixAudio* Keep(std::shared_ptr<MixAudio> audio);
    void MixChunk(std::byte* out, std::size_t frames);
    void WriteOutput(std::byte* out, std::size_t frames) const;
    void FreeDoomedTracks();

    MixAudioFormat format_;
    mutable std::recursive_mutex mutex_;
    float gain_ = 1.0f;
    PostMixCallback postMix_ = nullptr;
    void* postMixUserdata_ = nullptr;
    std::vector<std::unique_ptr<Track>> tracks_;
    std::vector<std::shared_ptr<MixAudio>> audios_;
    std::vector<float> mix_;
    std::vector<float> trackScratch_;
    std::vector<float> inputScratch_;
    bool inPass_ = false;
};

}  // namespace VRA::Audio::Mix
