#include "framework/audio/Sdl3AudioRecordingDevice.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace VRA::Audio::Platform::Sdl3 {

namespace {

namespace Sdl = VRA::Platform::Sdl;

constexpr std::uint64_t kLargestSdlDeviceId = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kLargestRecordingRead = std::size_t{1} << 31;

bool IsValidRecordingRequest(const AudioFormat& format)
{
    return format.sampleRate > 0 && format.channels != 0 &&
           (format.sampleFormat == AudioFormat::SignedInt16 || format.sampleFormat == AudioFormat::Float32);
}

RecordingSdlCalls::StreamFormat ToRequestedStreamFormat(const AudioFormat& format)
{
    RecordingSdlCalls::StreamFormat requested;
    requested.format = format.sampleFormat == AudioFormat::Float32 ? Sdl::AUDIO_F32LE : Sdl::AUDIO_S16LE;
    requested.channels = format.channels;
    requested.freq = format.sampleRate;
    return requested;
}

AudioFormat ToRecordedFormat(const RecordingSdlCalls::StreamFormat& granted)
{
    if (granted.freq <= 0 || granted.channels < 1 || granted.channels > 255) {
        throw std::runtime_error("SDL returned an invalid recording format");
    }
    AudioFormat format;
    format.sampleRate = granted.freq;
    format.channels = static_cast<std::uint8_t>(granted.channels);
    if (granted.format == Sdl::AUDIO_S16LE) {
        format.sampleFormat = AudioFormat::SignedInt16;
    } else if (granted.format == Sdl::AUDIO_F32LE) {
        format.sampleFormat = AudioFormat::Float32;
    } else {
        throw std::runtime_error("SDL returned an unsupported recording sample format");
    }
    return format;
}

RecordingReadResult ResultOfByteCount(int count)
{
    if (count < 0) {
        return {RecordingReadStatus::Failed, 0};
    }
    if (count == 0) {
        return {RecordingReadStatus::NoData, 0};
    }
    return {RecordingReadStatus::Data, static_cast<std::uint64_t>(count)};
}

}  // namespace

Sdl3AudioRecordingDevice::Sdl3AudioRecordingDevice(AudioRecordingDeviceInfo info,
                                                   std::shared_ptr<RecordingSdlCalls> sdl)
    : info_(std::move(info)), sdl_(std::move(sdl))
{
}

Sdl3AudioRecordingDevice::~Sdl3AudioRecordingDevice()
{
    Close();
}

const AudioRecordingDeviceInfo& Sdl3AudioRecordingDevice::GetInfo() const
{
    return info_;
}

bool Sdl3AudioRecordingDevice::IsConnected() const
{
    const std::lock_guard lock(mutex_);
    return IsConnectedLocked();
}

bool Sdl3AudioRecordingDevice::IsConnectedLocked() const
{
    return info_.id <= kLargestSdlDeviceId && sdl_->DeviceName(static_cast<std::uint32_t>(info_.id)) != nullptr;
}

AudioFormat Sdl3AudioRecordingDevice::Open(const AudioFormat& format)
{
    const std::lock_guard lock(mutex_);
    if (stream_ != nullptr) {
        throw std::logic_error("recording device is already open");
    }
    if (!IsValidRecordingRequest(format)) {
        throw std::invalid_argument("invalid recording open request");
    }
    if (!IsConnectedLocked()) {
        throw std::runtime_error("recording device is disconnected");
    }
    const auto failure = [this](const char* step) {
        return std::runtime_error(std::string(step) + " failed: " + sdl_->LastError());
    };
    if (!sdl_->InitAudio()) {
        throw failure("SDL_InitSubSystem(SDL_INIT_AUDIO)");
    }
    RecordingSdlCalls::Stream* stream = nullptr;
    try {
        stream = sdl_->OpenStream(static_cast<std::uint32_t>(info_.id), ToRequestedStreamFormat(format));
        if (stream == nullptr) {
            throw failure("SDL_OpenAudioDeviceStream(recording)");
        }
        RecordingSdlCalls::StreamFormat application;
        if (!sdl_->ApplicationFormat(stream, application)) {
            throw failure("SDL_GetAudioStreamFormat(recording)");
        }
        const AudioFormat recorded = ToRecordedFormat(application);
        if (!sdl_->Resume(stream)) {
            throw failure("SDL_ResumeAudioStreamDevice(recording)");
        }
        stream_ = stream;
        format_ = recorded;
        ownsAudioSubsystem_ = true;
        return recorded;
    } catch (...) {
        if (stream != nullptr) {
            sdl_->Destroy(stream);
        }
        sdl_->QuitAudio();
        throw;
    }
}

void Sdl3AudioRecordingDevice::Close()
{
    const std::lock_guard lock(mutex_);
    CloseLocked();
}

void Sdl3AudioRecordingDevice::CloseLocked()
{
    if (stream_ != nullptr) {
        sdl_->Destroy(stream_);
        stream_ = nullptr;
    }
    format_ = {};
    if (ownsAudioSubsystem_) {
        sdl_->QuitAudio();
        ownsAudioSubsystem_ = false;
    }
}

bool Sdl3AudioRecordingDevice::IsOpen() const
{
    const std::lock_guard lock(mutex_);
    return stream_ != nullptr;
}

AudioFormat Sdl3AudioRecordingDevice::GetFormat() const
{
    const std::lock_guard lock(mutex_);
    return format_;
}

RecordingReadResult Sdl3AudioRecordingDevice::GetAvailableBytes() const
{
    const std::lock_guard lock(mutex_);
    if (!IsConnectedLocked()) {
        return {RecordingReadStatus::Disconnected, 0};
    }
    if (stream_ == nullptr) {
        return {RecordingReadStatus::Failed, 0};
    }
    return ResultOfByteCount(sdl_->Available(stream_));
}

RecordingReadResult Sdl3AudioRecordingDevice::Read(std::span<std::byte> buffer)
{
    if (buffer.empty()) {
        return {RecordingReadStatus::NoData, 0};
    }
    const std::lock_guard lock(mutex_);
    if (!IsConnectedLocked()) {
        return {RecordingReadStatus::Disconnected, 0};
    }
    if (stream_ == nullptr || buffer.size() >= kLargestRecordingRead) {
        return {RecordingReadStatus::Failed, 0};
    }
    return ResultOfByteCount(sdl_->Read(stream_, buffer.data(), static_cast<int>(buffer.size())));
}

}  // namespace VRA::Audio::Platform::Sdl3
