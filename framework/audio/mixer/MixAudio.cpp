#include "framework/audio/mixer/MixAudio.h"

#include "framework/audio/mixer/DecoderLimits.h"
#include "framework/audio/mixer/MixError.h"

#include <cstring>

namespace VRA::Audio::Mix {

namespace {

constexpr std::size_t kDecodeBlockFrames = 4096;
// About an hour of 48 kHz stereo; beyond it a file is played streamed.
constexpr std::size_t kMaxPredecodedSamples = std::size_t{1} << 28;

}  // namespace

std::shared_ptr<MixAudio> MixAudio::Predecode(std::span<const std::byte> image)
{
    const std::unique_ptr<AudioDecoder> decoder = OpenAudioDecoder(image);
    if (decoder == nullptr) {
        return nullptr;
    }
    std::shared_ptr<MixAudio> audio(new MixAudio);
    audio->nativeFormat_ = decoder->NativeFormat();
    audio->channels_ = decoder->Channels();
    audio->rate_ = decoder->SampleRate();
    const std::size_t channels = static_cast<std::size_t>(audio->channels_);
    std::vector<float>& frames = audio->frames_;
    if (decoder->FrameCount() > 0 &&
        static_cast<std::uint64_t>(decoder->FrameCount()) * channels <= kMaxPredecodedSamples) {
        frames.reserve(static_cast<std::size_t>(decoder->FrameCount()) * channels);
    }
    while (true) {
        const std::size_t used = frames.size();
        if (used + kDecodeBlockFrames * channels > kMaxPredecodedSamples) {
            MixError::Set("audio is too long to decode in advance");
            return nullptr;
        }
        frames.resize(used + kDecodeBlockFrames * channels);
        const std::size_t got = decoder->ReadFrames(std::span<float>(frames).subspan(used));
        frames.resize(used + got * channels);
        if (got == 0) {
            break;
        }
    }
    frames.shrink_to_fit();
    audio->frameCount_ = static_cast<std::int64_t>(frames.size() / channels);
    return audio;
}

std::shared_ptr<MixAudio> MixAudio::Streamed(std::vector<std::byte> image)
{
    std::shared_ptr<MixAudio> audio(new MixAudio);
    audio->image_ = std::move(image);
    const std::unique_ptr<AudioDecoder> decoder = OpenAudioDecoder(audio->image_);
    if (decoder == nullptr) {
        return nullptr;
    }
    audio->streamed_ = true;
    audio->nativeFormat_ = decoder->NativeFormat();
    audio->channels_ = decoder->Channels();
    audio->rate_ = decoder->SampleRate();
    audio->frameCount_ = decoder->FrameCount();
    return audio;
}

std::shared_ptr<MixAudio> MixAudio::FromPcm(std::span<const std::byte> pcm, const MixAudioFormat& format)
{
    const std::size_t bytesPerSample = static_cast<std::size_t>(BytesPerSample(format.format));
    if (bytesPerSample == 0 || !IsAcceptedDecodedFormat(format.channels, format.freq)) {
        MixError::Set("raw audio format is not supported");
        return nullptr;
    }
    const std::size_t channels = static_cast<std::size_t>(format.channels);
    const std::size_t frameCount = pcm.size() / (bytesPerSample * channels);
    std::shared_ptr<MixAudio> audio(new MixAudio);
    audio->nativeFormat_ = format.format;
    audio->channels_ = format.channels;
    audio->rate_ = format.freq;
    audio->frameCount_ = static_cast<std::int64_t>(frameCount);
    audio->frames_.resize(frameCount * channels);
    for (std::size_t i = 0; i < audio->frames_.size(); ++i) {
        if (format.format == FORMAT_S16) {
            std::int16_t sample;
            std::memcpy(&sample, pcm.data() + i * 2, sizeof sample);
            audio->frames_[i] = static_cast<float>(sample) / 32768.0f;
        } else {
            std::memcpy(&audio->frames_[i], pcm.data() + i * 4, sizeof(float));
        }
    }
    return audio;
}

std::unique_ptr<AudioDecoder> MixAudio::OpenDecoder() const
{
    if (!streamed_) {
        return nullptr;
    }
    return OpenAudioDecoder(image_);
}

}  // namespace VRA::Audio::Mix
