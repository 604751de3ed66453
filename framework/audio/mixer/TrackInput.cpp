#include "framework/audio/mixer/TrackInput.h"

#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/MixStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace VRA::Audio::Mix {

bool TrackInput::SetAudio(std::shared_ptr<MixAudio> audio)
{
    std::unique_ptr<AudioDecoder> decoder;
    if (audio != nullptr && !audio->IsPredecoded()) {
        decoder = audio->OpenDecoder();
        if (decoder == nullptr) {
            return false;
        }
    }
    Clear();
    if (audio != nullptr) {
        channels_ = audio->Format().channels;
        rate_ = audio->Format().freq;
    }
    audio_ = std::move(audio);
    decoder_ = std::move(decoder);
    return true;
}

void TrackInput::SetStream(MixStream* stream)
{
    Clear();
    stream_ = stream;
    if (stream != nullptr) {
        channels_ = stream->Format().channels;
        rate_ = stream->Format().freq;
    }
}

void TrackInput::Clear()
{
    audio_.reset();
    decoder_.reset();
    stream_ = nullptr;
    channels_ = 0;
    rate_ = 0;
}

bool TrackInput::Start(const PlayOptions& options)
{
    options_ = options;
    loopsLeft_ = options.loops;
    framesThisPass_ = 0;
    wrapped_ = false;
    cursor_ = options.startFrame;
    return stream_ != nullptr || SeekSource(cursor_);
}

bool TrackInput::SeekSource(std::int64_t frame)
{
    if (decoder_ != nullptr) {
        return decoder_->SeekFrame(frame);
    }
    return true;
}

std::size_t TrackInput::ReadFromSource(float* out, std::size_t frames)
{
    if (stream_ != nullptr) {
        return stream_->ReadFrames(out, frames);
    }
    if (decoder_ != nullptr) {
        return decoder_->ReadFrames(std::span<float>(out, frames * static_cast<std::size_t>(channels_)));
    }
    const std::span<const float> all = audio_->Frames();
    const std::int64_t total = audio_->FrameCount();
    const std::size_t available = cursor_ < total ? static_cast<std::size_t>(total - cursor_) : 0;
    const std::size_t count = std::min(frames, available);
    const std::size_t channels = static_cast<std::size_t>(channels_);
    std::memcpy(out, all.data() + static_cast<std::size_t>(cursor_) * channels, count * channels * sizeof(float));
    return count;
}

// Starts the next repetition; false when none is left or the loop region
// yields nothing, which would otherwise spin for ever.
bool TrackInput::Wrap()
{
    if (loopsLeft_ == 0 || (wrapped_ && framesThisPass_ == 0)) {
        return false;
    }
    if (loopsLeft_ > 0) {
        --loopsLeft_;
    }
    wrapped_ = true;
    framesThisPass_ = 0;
    cursor_ = options_.loopStartFrame;
    return SeekSource(cursor_);
}

std::size_t TrackInput::Read(float* out, std::size_t frames, Status& status)
{
    status = Status::Ok;
    if (!HasInput()) {
        status = Status::Ended;
        return 0;
    }
    const std::size_t channels = static_cast<std::size_t>(channels_);
    if (stream_ != nullptr) {
        const std::size_t got = ReadFromSource(out, frames);
        if (got < frames) {
            status = Status::Starved;
        }
        return got;
    }
    const std::int64_t passEnd = options_.maxFrame >= 0 ? options_.maxFrame : std::numeric_limits<std::int64_t>::max();
    std::size_t done = 0;
    while (done < frames) {
        if (cursor_ >= passEnd) {
            if (!Wrap()) {
                status = Status::Ended;
                break;
            }
            continue;
        }
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(frames - done), passEnd - cursor_));
        const std::size_t got = ReadFromSource(out + done * channels, want);
        cursor_ += static_cast<std::int64_t>(got);
        framesThisPass_ += static_cast<std::int64_t>(got);
        done += got;
        if (got < want && !Wrap()) {
            status = Status::Ended;
            break;
        }
    }
    return done;
}

}  // namespace VRA::Audio::Mix
