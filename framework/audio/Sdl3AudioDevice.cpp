#include "framework/audio/Sdl3AudioDevice.h"

#include "framework/platform/sdl3compat/SdlAudio.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace VRA::Audio::Platform::Sdl3 {

namespace Sdl = VRA::Platform::Sdl;

namespace {

std::runtime_error SdlFailure(const char* step)
{
    return std::runtime_error(std::string(step) + " failed: " + Sdl::GetError());
}

std::size_t BytesPerDeviceSample(std::int32_t sampleFormat)
{
    switch (sampleFormat) {
    case AudioFormat::SignedInt16:
        return 2;
    case AudioFormat::Float32:
        return 4;
    default:
        return 0;
    }
}

bool IsValidOpenRequest(const AudioFormat& request, const std::shared_ptr<IAudioBufferCallback>& callback)
{
    return request.sampleRate > 0 && request.channels != 0 && BytesPerDeviceSample(request.sampleFormat) != 0 &&
           callback != nullptr;
}

Sdl::AudioSpec ToSdlAudioFormat(const AudioFormat& request)
{
    Sdl::AudioSpec sdlFormat;
    switch (request.sampleFormat) {
    case AudioFormat::SignedInt16:
        sdlFormat.format = Sdl::AUDIO_S16LE;
        break;
    case AudioFormat::Float32:
        sdlFormat.format = Sdl::AUDIO_F32LE;
        break;
    default:
        throw std::invalid_argument("unknown playback sample format");
    }
    sdlFormat.channels = request.channels;
    sdlFormat.freq = request.sampleRate;
    return sdlFormat;
}

AudioFormat ToNegotiatedFormat(const Sdl::AudioSpec& sdlFormat)
{
    if (sdlFormat.freq <= 0 || sdlFormat.channels < 1 || sdlFormat.channels > 255) {
        throw std::runtime_error("SDL returned an invalid playback format");
    }
    AudioFormat format;
    format.sampleRate = sdlFormat.freq;
    format.channels = static_cast<std::uint8_t>(sdlFormat.channels);
    if (sdlFormat.format == Sdl::AUDIO_S16LE) {
        format.sampleFormat = AudioFormat::SignedInt16;
    } else if (sdlFormat.format == Sdl::AUDIO_F32LE) {
        format.sampleFormat = AudioFormat::Float32;
    } else {
        throw std::runtime_error("SDL returned an unsupported playback sample format");
    }
    return format;
}

}  // namespace

Sdl3AudioDevice::~Sdl3AudioDevice()
{
    Close();
}

AudioFormat Sdl3AudioDevice::Open(const AudioFormat& request, std::shared_ptr<IAudioBufferCallback> callback)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (stream_ != nullptr) {
        throw std::logic_error("audio device is already open");
    }
    if (!IsValidOpenRequest(request, callback)) {
        throw std::invalid_argument("invalid audio open request");
    }
    if (!Sdl::InitSubSystem(Sdl::INIT_AUDIO)) {
        throw SdlFailure("SDL_InitSubSystem(SDL_INIT_AUDIO)");
    }
    Sdl::AudioStream* stream = nullptr;
    try {
        const Sdl::AudioSpec sdlFormat = ToSdlAudioFormat(request);
        stream = Sdl::OpenAudioDeviceStream(Sdl::AUDIO_DEVICE_DEFAULT_PLAYBACK, &sdlFormat, &Sdl3AudioDevice::FeedStream,
                                            this);
        if (stream == nullptr) {
            throw SdlFailure("SDL_OpenAudioDeviceStream");
        }
        Sdl::AudioSpec input;
        if (!Sdl::GetAudioStreamFormat(stream, &input, nullptr)) {
            throw SdlFailure("SDL_GetAudioStreamFormat");
        }
        const AudioFormat negotiated = ToNegotiatedFormat(input);
        std::vector<std::byte> scratch(negotiated.channels * BytesPerDeviceSample(negotiated.sampleFormat) *
                                       kFramesPerPiece);

        stream_ = stream;
        callback_ = std::move(callback);
        scratch_ = std::move(scratch);
        rate_ = negotiated.sampleRate;
        channels_ = negotiated.channels;
        sampleFormat_ = negotiated.sampleFormat;
        running_ = false;
        ownsAudioSubsystem_ = true;
        feeding_ = false;
        streamError_ = false;
        return negotiated;
    } catch (...) {
        Sdl::DestroyAudioStream(stream);
        Sdl::QuitSubSystem(Sdl::INIT_AUDIO);
        throw;
    }
}

void Sdl3AudioDevice::Start()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (stream_ == nullptr) {
        throw std::logic_error("audio device is closed");
    }
    if (running_) {
        return;
    }
    streamError_ = false;
    feeding_ = true;
    if (!Sdl::ResumeAudioStreamDevice(stream_)) {
        feeding_ = false;
        throw SdlFailure("SDL_ResumeAudioStreamDevice");
    }
    running_ = true;
}

void Sdl3AudioDevice::Stop()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    StopLocked();
}

void Sdl3AudioDevice::StopLocked()
{
    feeding_ = false;
    if (stream_ != nullptr && running_) {
        if (!Sdl::PauseAudioStreamDevice(stream_)) {
            streamError_ = true;
        }
        // SDL holds the stream lock while the callback runs: taking it waits
        // out a pull in progress.
        if (!Sdl::LockAudioStream(stream_) || !Sdl::UnlockAudioStream(stream_)) {
            streamError_ = true;
        }
    }
    running_ = false;
}

void Sdl3AudioDevice::Close()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (stream_ == nullptr) {
        return;
    }
    StopLocked();
    Sdl::DestroyAudioStream(stream_);
    stream_ = nullptr;
    callback_.reset();
    scratch_.clear();
    rate_ = 0;
    channels_ = 0;
    sampleFormat_ = 0;
    if (ownsAudioSubsystem_) {
        Sdl::QuitSubSystem(Sdl::INIT_AUDIO);
        ownsAudioSubsystem_ = false;
    }
}

bool Sdl3AudioDevice::IsOpen() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return stream_ != nullptr;
}

bool Sdl3AudioDevice::IsRunning() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

AudioFormat Sdl3AudioDevice::GetFormat() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (stream_ == nullptr) {
        return {};
    }
    return AudioFormat{rate_, static_cast<std::uint8_t>(channels_), sampleFormat_};
}

bool Sdl3AudioDevice::HasStreamError() const
{
    return streamError_;
}

VRA::Platform::Sdl::AudioStream* Sdl3AudioDevice::NativeStreamForTests() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return stream_;
}

void Sdl3AudioDevice::FeedStream(void* userData, VRA::Platform::Sdl::AudioStream* stream, int additionalAmount,
                                 int /*totalAmount*/)
{
    static_cast<Sdl3AudioDevice*>(userData)->FeedStream(stream, additionalAmount);
}

void Sdl3AudioDevice::FeedStream(VRA::Platform::Sdl::AudioStream* stream, int additionalAmount)
{
    if (additionalAmount < 1 || !feeding_) {
        return;
    }
    const std::size_t bytesPerSample = BytesPerDeviceSample(sampleFormat_);
    const std::size_t frameSize = static_cast<std::size_t>(channels_) * bytesPerSample;
    std::size_t remaining = static_cast<std::size_t>(additionalAmount);
    if (frameSize == 0 || scratch_.empty() || remaining % frameSize != 0) {
        streamError_ = true;
        return;
    }
    while (remaining > 0) {
        if (!feeding_) {
            return;
        }
        const std::size_t piece = std::min(remaining, scratch_.size());
        const std::span<std::byte> buffer(scratch_.data(), piece);
        callback_->FillBuffer(buffer, piece / bytesPerSample);
        if (!Sdl::PutAudioStreamData(stream, buffer.data(), static_cast<int>(piece))) {
            streamError_ = true;
            return;
        }
        remaining -= piece;
    }
}

}  // namespace VRA::Audio::Platform::Sdl3
