#pragma once

#include "framework/audio/MixerFormat.h"
#include "framework/audio/MixerTrack.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace VRA::Audio::Mix {
class MixAudio;
}

namespace VRA::Internal::Audio {

// Audio loaded into the mixer that keeps its source, so that it loads again
// into a mixer made after the one it was first loaded into.
class MixerAudio {
public:
    enum class SourceKind : std::int32_t { FilePath = 0, FileImage = 1, RawPcm = 2 };

    MixerAudio() = default;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio();

    MixerFormat DecodedFormat() const;
    std::int64_t Duration() const { return duration_; }
    std::uint64_t HandleGenerationForTests() const;

private:
    friend std::shared_ptr<MixerAudio> LoadMixerAudioFile(const std::string& path, bool predecode);
    friend std::shared_ptr<MixerAudio> LoadMixerAudioMemory(std::span<const std::byte> image);
    friend std::shared_ptr<MixerAudio> LoadMixerRawAudio(std::span<const std::byte> pcm, const MixerFormat& format);
    friend bool SetMixerTrackAudio(MixerTrack* track, MixerAudio* audio);

    // Loads into the current mixer unless the handle already lives there.
    VRA::Audio::Mix::MixAudio* LoadIntoCurrentMixer();
    static std::shared_ptr<MixerAudio> FinalizeAudioLoad(std::shared_ptr<MixerAudio> audio);

    SourceKind kind_ = SourceKind::RawPcm;
    std::string path_;
    std::vector<std::byte> bytes_;
    std::size_t byteCount_ = 0;
    MixerFormat rawFormat_;
    bool predecode_ = true;
    std::int32_t decodedRate_ = 0;
    std::int32_t decodedChannels_ = 0;
    std::int32_t decodedFloat_ = 0;
    std::int64_t duration_ = -1;
    VRA::Audio::Mix::MixAudio* handle_ = nullptr;
    std::uint64_t handleGeneration_ = 0;
    mutable std::mutex mutex_;
};

std::shared_ptr<MixerAudio> LoadMixerAudioFile(const std::string& path, bool predecode);
// Refuses a RIFF WAVE image whose format chunk declares no channels, rate or
// block size before any decoder sees it.
std::shared_ptr<MixerAudio> LoadMixerAudioMemory(std::span<const std::byte> image);
std::shared_ptr<MixerAudio> LoadMixerRawAudio(std::span<const std::byte> pcm, const MixerFormat& format);
MixerFormat GetMixerAudioFormat(const MixerAudio* audio);
std::int64_t GetMixerAudioDuration(const MixerAudio* audio);
bool SetMixerTrackAudio(MixerTrack* track, MixerAudio* audio);

}  // namespace VRA::Internal::Audio
