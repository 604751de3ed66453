#include "framework/audio/mixer/Track.h"

#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/Mixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace VRA::Audio::Mix {

namespace {

constexpr float kMinFrequencyRatio = 0.01f;
constexpr float kMaxFrequencyRatio = 100.0f;

bool IsValidPlayOptions(const PlayOptions& options)
{
    return options.loops >= -1 && options.startFrame >= 0 && options.loopStartFrame >= 0 && options.maxFrame >= -1;
}

float NonNegativeGain(float gain)
{
    return gain >= 0.0f ? gain : 0.0f;
}

}  // namespace

Track::~Track()
{
    if (contextCleanup_ != nullptr) {
        contextCleanup_(context_);
    }
}

bool Track::Play(const PlayOptions* options)
{
    const std::lock_guard<Mixer> lock(mixer_);
    const PlayOptions chosen = options != nullptr ? *options : PlayOptions{};
    if (!input_.HasInput()) {
        return MixError::Set("track has no input");
    }
    if (!IsValidPlayOptions(chosen)) {
        return MixError::Set("invalid play options");
    }
    if (!input_.Start(chosen)) {
        return false;
    }
    resampler_.Reset();
    haltWhenExhausted_ = chosen.haltWhenExhausted;
    state_ = State::Playing;
    ++playSerial_;
    return true;
}

void Track::StopAndReport()
{
    state_ = State::Stopped;
    resampler_.Reset();
    if (stoppedCallback_ != nullptr) {
        stoppedCallback_(stoppedUserdata_, this);
    }
}

void Track::Stop()
{
    const std::lock_guard<Mixer> lock(mixer_);
    if (state_ != State::Stopped) {
        StopAndReport();
    }
}

void Track::Pause()
{
    const std::lock_guard<Mixer> lock(mixer_);
    if (state_ == State::Playing) {
        state_ = State::Paused;
    }
}

void Track::Resume()
{
    const std::lock_guard<Mixer> lock(mixer_);
    if (state_ == State::Paused) {
        state_ = State::Playing;
    }
}

bool Track::IsPlaying() const
{
    const std::lock_guard<Mixer> lock(mixer_);
    return state_ == State::Playing;
}

bool Track::IsPaused() const
{
    const std::lock_guard<Mixer> lock(mixer_);
    return state_ == State::Paused;
}

void Track::SetGain(float gain)
{
    const std::lock_guard<Mixer> lock(mixer_);
    gain_ = NonNegativeGain(gain);
}

float Track::Gain() const
{
    const std::lock_guard<Mixer> lock(mixer_);
    return gain_;
}

void Track::SetFrequencyRatio(float ratio)
{
    if (std::isnan(ratio)) {
        return;
    }
    const std::lock_guard<Mixer> lock(mixer_);
    ratio_ = std::clamp(ratio, kMinFrequencyRatio, kMaxFrequencyRatio);
}

float Track::FrequencyRatio() const
{
    const std::lock_guard<Mixer> lock(mixer_);
    return ratio_;
}

void Track::SetLoops(int loops)
{
    const std::lock_guard<Mixer> lock(mixer_);
    input_.SetLoops(std::max(loops, -1));
}

void Track::SetStereo(float left, float right)
{
    const std::lock_guard<Mixer> lock(mixer_);
    stereo_ = true;
    leftGain_ = NonNegativeGain(left);
    rightGain_ = NonNegativeGain(right);
}

bool Track::SetAudio(MixAudio* audio)
{
    const std::lock_guard<Mixer> lock(mixer_);
    std::shared_ptr<MixAudio> shared;
    if (audio != nullptr) {
        shared = mixer_.ShareAudio(audio);
        if (shared == nullptr) {
            return MixError::Set("audio does not belong to this mixer");
        }
    }
    if (state_ != State::Stopped) {
        StopAndReport();
    }
    if (!input_.SetAudio(std::move(shared))) {
        return false;
    }
    resampler_.Prepare(input_.Channels());
    return true;
}

bool Track::SetAudioStream(MixStream* stream)
{
    const std::lock_guard<Mixer> lock(mixer_);
    if (state_ != State::Stopped) {
        StopAndReport();
    }
    input_.SetStream(stream);
    resampler_.Prepare(input_.Channels());
    return true;
}

void Track::SetMixCallback(TrackMixCallback callback, void* userdata)
{
    const std::lock_guard<Mixer> lock(mixer_);
    mixCallback_ = callback;
    mixUserdata_ = userdata;
}

void Track::SetStoppedCallback(TrackStoppedCallback callback, void* userdata)
{
    const std::lock_guard<Mixer> lock(mixer_);
    stoppedCallback_ = callback;
    stoppedUserdata_ = userdata;
}

void Track::SetContext(void* context, TrackContextCleanup cleanup)
{
    const std::lock_guard<Mixer> lock(mixer_);
    if (contextCleanup_ != nullptr) {
        contextCleanup_(context_);
    }
    context_ = context;
    contextCleanup_ = cleanup;
}

void* Track::Context() const
{
    const std::lock_guard<Mixer> lock(mixer_);
    return context_;
}

void Track::MapChannels(const float* in, float* out, std::size_t frames) const
{
    const std::size_t inChannels = static_cast<std::size_t>(input_.Channels());
    const std::size_t outChannels = static_cast<std::size_t>(mixer_.Format().channels);
    for (std::size_t f = 0; f < frames; ++f) {
        const float* source = in + f * inChannels;
        float* target = out + f * outChannels;
        std::fill(target, target + outChannels, 0.0f);
        if (stereo_) {
            const float left = source[0];
            const float right = inChannels >= 2 ? source[1] : source[0];
            if (outChannels >= 2) {
                target[0] = left * leftGain_;
                target[1] = right * rightGain_;
            } else {
                target[0] = (left * leftGain_ + right * rightGain_) * 0.5f;
            }
        } else if (inChannels == outChannels) {
            std::copy(source, source + inChannels, target);
        } else if (inChannels == 1) {
            std::fill(target, target + outChannels, source[0]);
        } else if (outChannels == 1) {
            float sum = 0.0f;
            for (std::size_t c = 0; c < inChannels; ++c) {
                sum += source[c];
            }
            target[0] = sum / static_cast<float>(inChannels);
        } else {
            std::copy(source, source + std::min(inChannels, outChannels), target);
        }
        for (std::size_t c = 0; c < outChannels; ++c) {
            target[c] *= gain_;
        }
    }
}

std::size_t Track::RenderSegment(float* out, std::size_t frames, TrackInput::Status& status)
{
    const double step = static_cast<double>(input_.Rate()) * static_cast<double>(ratio_) /
                        static_cast<double>(mixer_.Format().freq);
    float* resampled = mixer_.InputScratch().data();
    const TrackResampler::Result result = resampler_.Render(input_, resampled, frames, step);
    status = result.status;
    if (result.frames == 0) {
        return 0;
    }
    MapChannels(resampled, out, result.frames);
    if (mixCallback_ != nullptr) {
        const MixAudioFormat audioFormat{FORMAT_F32, mixer_.Format().channels, mixer_.Format().freq};
        mixCallback_(mixUserdata_, this, &audioFormat, out,
                     static_cast<int>(result.frames * static_cast<std::size_t>(audioFormat.channels)));
    }
    return result.frames;
}

void Track::MixInto(std::span<float> mix, std::size_t frames)
{
    const std::size_t channels = static_cast<std::size_t>(mixer_.Format().channels);
    float* scratch = mixer_.TrackScratch().data();
    std::size_t produced = 0;
    while (produced < frames && state_ == State::Playing && !doomed_) {
        const std::uint64_t serial = playSerial_;
        TrackInput::Status status = TrackInput::Status::Ok;
        const std::size_t count = RenderSegment(scratch, frames - produced, status);
        float* target = mix.data() + produced * channels;
        for (std::size_t i = 0; i < count * channels; ++i) {
            target[i] += scratch[i];
        }
        produced += count;
        if (status == TrackInput::Status::Ok) {
            continue;
        }
        if (status == TrackInput::Status::Starved || !haltWhenExhausted_) {
            break;
        }
        StopAndReport();
        // A stopped callback that plays the track again continues it here.
        if (state_ != State::Playing || playSerial_ == serial) {
            break;
        }
    }
}

}  // namespace VRA::Audio::Mix
