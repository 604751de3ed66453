#include "framework/audio/mixer/Mixer.h"

#include "framework/audio/mixer/DecoderLimits.h"
#include "framework/audio/mixer/MixAudio.h"
#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/Track.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace VRA::Audio::Mix {

namespace {

std::int16_t ToSigned16(float sample)
{
    if (std::isnan(sample)) {
        return 0;
    }
    const float scaled = std::clamp(sample * 32768.0f, -32768.0f, 32767.0f);
    return static_cast<std::int16_t>(std::lrintf(scaled));
}

bool ReadWholeFile(const std::string& path, std::vector<std::byte>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return MixError::Set("Couldn't open " + path);
    }
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return MixError::Set("Couldn't read " + path);
    }
    bytes.resize(raw.size());
    std::memcpy(bytes.data(), raw.data(), raw.size());
    return true;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Create(const MixAudioFormat& output)
{
    if (BytesPerSample(output.format) == 0) {
        MixError::Set("unsupported mixer sample format");
        return nullptr;
    }
    if (output.channels < 1 || output.channels > 255 || output.freq < 1) {
        MixError::Set("invalid mixer format");
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(output));
}

Mixer::Mixer(const MixAudioFormat& format)
    : format_(format),
      mix_(kChunkFrames * static_cast<std::size_t>(format.channels)),
      trackScratch_(kChunkFrames * static_cast<std::size_t>(format.channels)),
      inputScratch_(kChunkFrames * kMaxDecodedChannels)
{
}

Mixer::~Mixer()
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    tracks_.clear();
    audios_.clear();
}

float Mixer::Gain() const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    return gain_;
}

void Mixer::SetGain(float gain)
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    gain_ = gain >= 0.0f ? gain : 0.0f;
}

void Mixer::SetPostMixCallback(PostMixCallback callback, void* userdata)
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    postMix_ = callback;
    postMixUserdata_ = userdata;
}

Track* Mixer::CreateTrack()
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    tracks_.push_back(std::unique_ptr<Track>(new Track(*this)));
    return tracks_.back().get();
}

void Mixer::DestroyTrack(Track* track)
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto found = std::find_if(tracks_.begin(), tracks_.end(),
                                    [track](const std::unique_ptr<Track>& owned) { return owned.get() == track; });
    if (found == tracks_.end()) {
        return;
    }
    if (inPass_) {
        // The pass may still be iterating over it.
        (*found)->doomed_ = true;
        (*found)->state_ = Track::State::Stopped;
        return;
    }
    tracks_.erase(found);
}

void Mixer::FreeDoomedTracks()
{
    std::erase_if(tracks_, [](const std::unique_ptr<Track>& track) { return track->doomed_; });
}

MixAudio* Mixer::Keep(std::shared_ptr<MixAudio> audio)
{
    if (audio == nullptr) {
        return nullptr;
    }
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    audios_.push_back(std::move(audio));
    return audios_.back().get();
}

MixAudio* Mixer::LoadAudio(const std::string& path, bool predecode)
{
    std::vector<std::byte> bytes;
    if (!ReadWholeFile(path, bytes)) {
        return nullptr;
    }
    return Keep(predecode ? MixAudio::Predecode(bytes) : MixAudio::Streamed(std::move(bytes)));
}

MixAudio* Mixer::LoadAudioNoCopy(std::span<const std::byte> image)
{
    return Keep(MixAudio::Predecode(image));
}

MixAudio* Mixer::LoadRawAudio(std::span<const std::byte> pcm, const MixAudioFormat& format)
{
    return Keep(MixAudio::FromPcm(pcm, format));
}

void Mixer::DestroyAudio(MixAudio* audio)
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::erase_if(audios_, [audio](const std::shared_ptr<MixAudio>& kept) { return kept.get() == audio; });
}

std::shared_ptr<MixAudio> Mixer::ShareAudio(const MixAudio* audio) const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto found = std::find_if(audios_.begin(), audios_.end(),
                                    [audio](const std::shared_ptr<MixAudio>& kept) { return kept.get() == audio; });
    return found != audios_.end() ? *found : nullptr;
}

int Mixer::Generate(void* buffer, int bytes)
{
    const std::size_t frameSize =
        static_cast<std::size_t>(format_.channels) * static_cast<std::size_t>(BytesPerSample(format_.format));
    if (bytes < 0 || (buffer == nullptr && bytes > 0) || static_cast<std::size_t>(bytes) % frameSize != 0) {
        MixError::Set("Generate needs a whole number of frames");
        return -1;
    }
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto* out = static_cast<std::byte*>(buffer);
    std::size_t remaining = static_cast<std::size_t>(bytes) / frameSize;
    inPass_ = true;
    while (remaining > 0) {
        const std::size_t frames = std::min(remaining, kChunkFrames);
        MixChunk(out, frames);
        out += frames * frameSize;
        remaining -= frames;
    }
    inPass_ = false;
    FreeDoomedTracks();
    return bytes;
}

void Mixer::MixChunk(std::byte* out, std::size_t frames)
{
    const std::size_t samples = frames * static_cast<std::size_t>(format_.channels);
    std::fill(mix_.begin(), mix_.begin() + static_cast<std::ptrdiff_t>(samples), 0.0f);
    // By index: a callback may create tracks while the pass runs.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        tracks_[i]->MixInto(mix_, frames);
    }
    for (std::size_t i = 0; i < samples; ++i) {
        mix_[i] *= gain_;
    }
    if (postMix_ != nullptr) {
        const MixAudioFormat audioFormat{FORMAT_F32, format_.channels, format_.freq};
        postMix_(postMixUserdata_, this, &audioFormat, mix_.data(), static_cast<int>(samples));
    }
    WriteOutput(out, frames);
}

void Mixer::WriteOutput(std::byte* out, std::size_t frames) const
{
    const std::size_t samples = frames * static_cast<std::size_t>(format_.channels);
    if (format_.format == FORMAT_F32) {
        std::memcpy(out, mix_.data(), samples * sizeof(float));
        return;
    }
    for (std::size_t i = 0; i < samples; ++i) {
        const std::int16_t value = ToSigned16(mix_[i]);
        std::memcpy(out + i * sizeof value, &value, sizeof value);
    }
}

}  // namespace VRA::Audio::Mix
