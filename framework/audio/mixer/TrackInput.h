#pragma once

#include "framework/audio/mixer/AudioDecoder.h"
#include "framework/audio/mixer/MixAudio.h"
#include "framework/audio/mixer/PlayOptions.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace VRA::Audio::Mix {

class MixStream;

// What a track reads: loaded audio (with passes, loops and a loop region) or
// a stream. Frames come out in the input's own rate and channel count.
class TrackInput {
public:
    enum class Status { Ok, Starved, Ended };

    bool SetAudio(std::shared_ptr<MixAudio> audio);
    void SetStream(MixStream* stream);
    void Clear();

    bool HasInput() const { return audio_ != nullptr || stream_ != nullptr; }
    int Channels() const { return channels_; }
    int Rate() const { return rate_; }

    bool Start(const PlayOptions& options);
    void SetLoops(int loops) { loopsLeft_ = loops; }
    // Reads up to `frames` frames; when fewer come, `status` tells why.
    std::size_t Read(float* out, std::size_t frames, Status& status);

private:
    std::size_t ReadFromSource(float* out, std::size_t frames);
    bool SeekSource(std::int64_t frame);
    bool Wrap();

    std::shared_ptr<MixAudio> audio_;
    std::unique_ptr<AudioDecoder> decoder_;
    MixStream* stream_ = nullptr;
    int channels_ = 0;
    int rate_ = 0;

    PlayOptions options_;
    int loopsLeft_ = 0;
    std::int64_t cursor_ = 0;
    std::int64_t framesThisPass_ = 0;
    bool wrapped_ = false;
};

}  // namespace VRA::Audio::Mix
