#include "framework/audio/EnsureMixerOrThrowXna.h"
#include "framework/audio/FireAndForgetPlayback.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/SoundEffect.h"
#include "framework/audio/SoundEffectImpl.h"
#include "framework/platform/ContentSizeLimit.h"
#include "framework/audio/FrameworkUpdates.h"
#include "framework/audio/WaveSmplLoop.h"
#include "framework/audio/WaveStreamReader.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/Stream.h"

#include <span>
#include <streambuf>

namespace Microsoft::Xna::Framework::Audio {

using namespace VRA::Internal::Audio;

namespace {

void ThrowUnlessPlayArgument(float value, float low, float high)
{
    if (!(value >= low && value <= high)) {
        throw System::ArgumentOutOfRangeException("value");
    }
}

std::vector<std::uint8_t> ReadWholeByteStream(std::istream& stream)
{
    std::vector<std::uint8_t> bytes;
    std::streambuf* buffer = stream.rdbuf();
    if (buffer == nullptr) {
        return bytes;
    }
    char block[65536];
    for (;;) {
        const std::streamsize got = buffer->sgetn(block, sizeof block);
        if (got <= 0) {
            break;
        }
        if (bytes.size() + static_cast<std::uint64_t>(got) > VRA::Internal::kContentFileSizeLimit) {
            throw System::NotSupportedException("SoundEffect::FromStream: the stream is larger than the 64 MiB limit");
        }
        bytes.insert(bytes.end(), block, block + got);
    }
    return bytes;
}

std::vector<std::uint8_t> WidenUnsigned8BitSamples(const std::vector<std::uint8_t>& samples)
{
    std::vector<std::uint8_t> wide;
    wide.reserve(samples.size() * 2);
    for (std::uint8_t sample : samples) {
        const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>((sample - 128) * 256));
        wide.push_back(static_cast<std::uint8_t>(value & 0xFF));
        wide.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return wide;
}

bool HasConsistentFormat(const PcmWaveStream& wave)
{
    return !((wave.formatBytesRead > 18 && wave.formatBytesRead != 50) || wave.extraSize != 0 ||
             static_cast<std::int64_t>(wave.sampleRate) * wave.blockAlign != wave.averageBytesPerSecond);
}

}  // namespace

bool SoundEffect::Play()
{
    return Play(1.0f, 0.0f, 0.0f);
}

bool SoundEffect::Play(float volume, float pitch, float pan)
{
    if (!VRA::Internal::FrameworkUpdates::UpdateCalledAtLeastOnce()) {
        throw System::InvalidOperationException(
            "FrameworkDispatcher.Update has not been called. Regular FrameworkDispatcher.Update calls are necessary "
            "for fire and forget sound effects and framework events to function correctly.");
    }
    std::shared_ptr<Impl> impl;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        System::ObjectDisposedException::ThrowIf(isDisposed_, "SoundEffect");
        impl = impl_;
    }
    ThrowUnlessPlayArgument(volume, 0.0f, 1.0f);
    ThrowUnlessPlayArgument(pitch, -1.0f, 1.0f);
    ThrowUnlessPlayArgument(pan, -1.0f, 1.0f);
    if (impl == nullptr || impl->audio == nullptr) {
        return false;
    }
    return StartFireAndForgetVoice(impl->fireAndForget, *impl->audio, FireAndForgetParameters{volume, pitch, pan});
}

SoundEffect* SoundEffect::FromStream(std::istream& stream)
{
    const std::vector<std::uint8_t> bytes = ReadWholeByteStream(stream);
    if (bytes.empty()) {
        throw System::NotSupportedException("SoundEffect::FromStream: empty stream");
    }
    EnsureMixerOrThrowXna();
    auto impl = std::make_shared<Impl>();
    impl->audio = LoadMixerAudioMemory(std::as_bytes(std::span<const std::uint8_t>(bytes)));
    if (impl->audio == nullptr) {
        throw System::NotSupportedException("SoundEffect::FromStream: audio decode failed: " + GetMixerError());
    }
    const MixerFormat format = GetMixerAudioFormat(impl->audio.get());
    if (format.sampleRate > 0 && format.channels > 0) {
        impl->sampleRate = format.sampleRate;
        impl->channels = format.channels;
    }
    const std::int64_t frames = GetMixerAudioDuration(impl->audio.get());
    auto sound = std::make_unique<SoundEffect>(std::move(impl), std::string());
    if (const auto loop = FindWaveSmplLoop(bytes, frames)) {
        sound->SetLoopRegion(loop->start, loop->length);
    }
    return sound.release();
}

SoundEffect* SoundEffect::FromStream(System::IO::Stream& source)
{
    const int length = source.getLengthProperty();
    if (length == 0) {
        throw System::ArgumentNullException("source");
    }
    if (static_cast<std::int64_t>(length) > static_cast<std::int64_t>(VRA::Internal::kContentFileSizeLimit)) {
        throw System::ArgumentException("The stream is larger than the 64 MiB limit.", "source");
    }
    const PcmWaveStream wave = ReadPcmWaveStream(source);
    if (!wave.formatValid || !wave.dataComplete) {
        throw System::ArgumentException("Ensure that the specified stream contains valid PCM mono or stereo wave data.");
    }
    const auto frames = static_cast<std::int32_t>(wave.samples.size() / static_cast<std::size_t>(wave.blockAlign));
    const LoopRegion loop = LoopRegionOfWaveStream(wave, frames);
    source.Close();
    if (!HasConsistentFormat(wave)) {
        throw System::InvalidOperationException("An unexpected error has occurred.");
    }
    auto impl = std::make_shared<Impl>();
    impl->pcmSampleRate = wave.sampleRate;
    impl->pcmFrameCount = frames;
    const float milliseconds = static_cast<float>(frames) * 1000.0f / static_cast<float>(wave.sampleRate);
    impl->storedDurationTicks =
        static_cast<std::int64_t>(milliseconds + 0.5f) * System::TimeSpan::TicksPerMillisecond;
    EnsureMixerOrThrowXna();
    const std::vector<std::uint8_t> pcm =
        wave.bitsPerSample == 8 ? WidenUnsigned8BitSamples(wave.samples) : wave.samples;
    impl->audio = LoadMixerRawAudio(std::as_bytes(std::span<const std::uint8_t>(pcm)),
                                    MixerFormat{wave.sampleRate, wave.channels, 0});
    if (impl->audio == nullptr) {
        throw System::NotSupportedException("SoundEffect::FromStream: failed to create the sound: " +
                                            GetMixerError());
    }
    impl->sampleRate = wave.sampleRate;
    impl->channels = wave.channels;
    auto sound = std::make_unique<SoundEffect>(std::move(impl), std::string());
    sound->SetLoopRegion(loop.start, loop.length);
    return sound.release();
}

}  // namespace Microsoft::Xna::Framework::Audio
