#include "framework/audio/Microphone.h"

#include "framework/audio/FrameworkUpdates.h"
#include "framework/audio/NoMicrophoneConnectedException.h"
#include "framework/audio/RecordingProvider.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>

namespace Microsoft::Xna::Framework::Audio {

namespace {

using VRA::Audio::Platform::AudioFormat;
using VRA::Audio::Platform::RecordingReadResult;
using VRA::Audio::Platform::RecordingReadStatus;

constexpr std::int32_t kLargestInt = std::numeric_limits<std::int32_t>::max();
constexpr int kBytesPerMonoFrame = 2;
const AudioFormat kMicrophoneFormat{44100, 1, AudioFormat::SignedInt16};

const char* const kBufferLengthMessage =
    "Ensure that the buffer length is non-zero and meets the block alignment requirements for the audio format.";
const char* const kOffsetMessage =
    "Offset must be within the buffer boundaries and meet the block alignment requirements for the audio format.";
const char* const kCountMessage =
    "Ensure that count is valid and meets the block alignment requirements for the audio format. Offset and count "
    "must define a valid region within the buffer boundaries.";

bool IsMonoPcm16(const AudioFormat& format)
{
    return format.sampleRate > 0 && format.channels == 1 && format.sampleFormat == AudioFormat::SignedInt16;
}

// Whole milliseconds, computed in single precision and rounded half away
// from zero, as recorded durations always have been.
System::TimeSpan DurationOfMonoBytes(std::int64_t bytes, int sampleRate)
{
    const float milliseconds =
        static_cast<float>(bytes / kBytesPerMonoFrame) * 1000.0f / static_cast<float>(sampleRate);
    const double rounded = std::trunc(static_cast<double>(milliseconds) + (milliseconds < 0.0f ? -0.5 : 0.5));
    return System::TimeSpan::FromTicks(static_cast<long long>(rounded) * System::TimeSpan::TicksPerMillisecond);
}

int ClampedByteCount(const RecordingReadResult& result)
{
    if (result.status != RecordingReadStatus::Data) {
        return 0;
    }
    return result.byteCount > static_cast<std::uint64_t>(kLargestInt) ? kLargestInt
                                                                       : static_cast<int>(result.byteCount);
}

}  // namespace

std::vector<std::unique_ptr<Microphone>> Microphone::microphoneStorage_;
std::vector<Microphone*>* Microphone::micList = nullptr;

Microphone::Microphone(std::uint64_t deviceId, std::string name,
                       VRA::Audio::Platform::IAudioRecordingDeviceProvider* provider)
    : Name(std::move(name)), deviceId_(deviceId), provider_(provider)
{
}

Microphone::~Microphone()
{
    ReleaseDevice();
    state_ = MicrophoneState::Stopped;
}

const std::string& Microphone::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Audio.Microphone";
    return name;
}

const std::vector<Microphone*>& Microphone::getAllProperty()
{
    static std::vector<Microphone*> list;
    if (micList != nullptr) {
        return *micList;
    }
    VRA::Internal::FrameworkUpdates::Install(VRA::Internal::FrameworkUpdates::Slot::Microphones,
                                             &Microphone::CheckAllBuffers);
    if (auto* const provider = VRA::Internal::Audio::RecordingProvider()) {
        for (VRA::Audio::Platform::AudioRecordingDeviceInfo& info : provider->GetDevices()) {
            microphoneStorage_.push_back(std::make_unique<Microphone>(info.id, std::move(info.name), provider));
        }
    }
    for (const std::unique_ptr<Microphone>& microphone : microphoneStorage_) {
        list.push_back(microphone.get());
    }
    micList = &list;
    return list;
}

Microphone* Microphone::getDefaultProperty()
{
    const std::vector<Microphone*>& all = getAllProperty();
    return all.empty() ? nullptr : all.front();
}

System::TimeSpan Microphone::getBufferDurationProperty() const
{
    return bufferDuration_;
}

void Microphone::setBufferDurationProperty(System::TimeSpan value)
{
    const double milliseconds = value.getTotalMillisecondsProperty();
    // A NaN remainder fails the comparison too.
    if (milliseconds < 100.0 || milliseconds > 1000.0 || !(std::fmod(milliseconds, 10.0) == 0.0)) {
        throw System::ArgumentOutOfRangeException(
            "value", "Microphone buffer duration must be between 100ms and 1sec and  10ms aligned.");
    }
    bufferDuration_ = value;
}

bool Microphone::getIsHeadsetProperty() const
{
    return true;
}

int Microphone::getSampleRateProperty() const
{
    return sampleRate_;
}

MicrophoneState Microphone::getStateProperty() const
{
    return state_;
}

void Microphone::Start()
{
    if (device_ != nullptr && device_->IsOpen() && device_->IsConnected()) {
        return;
    }
    ReleaseDevice();
    state_ = MicrophoneState::Stopped;
    if (provider_ == nullptr) {
        throw NoMicrophoneConnectedException();
    }
    std::unique_ptr<VRA::Audio::Platform::IAudioRecordingDevice> device = provider_->CreateDevice(deviceId_);
    if (device == nullptr) {
        throw NoMicrophoneConnectedException();
    }
    const AudioFormat opened = device->Open(kMicrophoneFormat);
    if (!IsMonoPcm16(opened) || !device->IsOpen()) {
        device->Close();
        throw System::InvalidOperationException("Recording device did not start with a valid mono PCM16 format.");
    }
    if (!device->IsConnected()) {
        device->Close();
        throw NoMicrophoneConnectedException();
    }
    sampleRate_ = opened.sampleRate;
    device_ = std::move(device);
    state_ = MicrophoneState::Started;
}

void Microphone::Stop()
{
    ReleaseDevice();
    state_ = MicrophoneState::Stopped;
}

void Microphone::ReleaseDevice()
{
    if (device_ != nullptr) {
        device_->Close();
        device_.reset();
    }
}

int Microphone::GetData(std::vector<std::uint8_t>& buffer, int offset, int count)
{
    const std::size_t size = buffer.size();
    if (size == 0 || size % kBytesPerMonoFrame != 0) {
        throw System::ArgumentException(kBufferLengthMessage);
    }
    if (offset < 0 || static_cast<std::size_t>(offset) >= size || offset % kBytesPerMonoFrame != 0) {
        throw System::ArgumentException(kOffsetMessage);
    }
    if (count <= 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > size ||
        count % kBytesPerMonoFrame != 0) {
        throw System::ArgumentException(kCountMessage);
    }
    if (GetSampleDuration(count) == System::TimeSpan::Zero) {
        throw System::ArgumentException(kCountMessage);
    }
    if (device_ == nullptr) {
        return 0;
    }
    const std::span<std::byte> region(reinterpret_cast<std::byte*>(buffer.data()) + offset,
                                      static_cast<std::size_t>(count));
    return ClampedByteCount(device_->Read(region));
}

int Microphone::GetData(std::vector<std::uint8_t>& buffer)
{
    return GetData(buffer, 0, static_cast<int>(buffer.size()));
}

System::TimeSpan Microphone::GetSampleDuration(int sizeInBytes) const
{
    if (sizeInBytes < 0) {
        throw System::ArgumentException("Buffer size cannot be negative.");
    }
    if (sizeInBytes == 0) {
        return System::TimeSpan::Zero;
    }
    return DurationOfMonoBytes(sizeInBytes, sampleRate_);
}

int Microphone::GetSampleSizeInBytes(System::TimeSpan duration) const
{
    const double milliseconds = duration.getTotalMillisecondsProperty();
    if (milliseconds < 0.0 || milliseconds > 2147483647.0) {
        throw System::ArgumentOutOfRangeException("duration");
    }
    if (duration == System::TimeSpan::Zero) {
        return 0;
    }
    const double frames = static_cast<double>(static_cast<float>(sampleRate_) / 1000.0f) * milliseconds;
    if (!(frames > -2147483649.0 && frames < 2147483648.0)) {
        throw System::ArgumentOutOfRangeException("duration");
    }
    const std::int64_t wholeFrames = static_cast<std::int64_t>(frames);
    const std::int64_t bytes = wholeFrames * kBytesPerMonoFrame;
    if (bytes > kLargestInt || bytes < std::numeric_limits<std::int32_t>::min()) {
        throw System::ArgumentOutOfRangeException("duration");
    }
    return static_cast<int>(bytes);
}

int Microphone::GetQueuedBytes() const
{
    return device_ == nullptr ? 0 : ClampedByteCount(device_->GetAvailableBytes());
}

System::TimeSpan Microphone::WaitingDuration() const
{
    const int waiting = GetQueuedBytes();
    return waiting == 0 ? System::TimeSpan::Zero : DurationOfMonoBytes(waiting, sampleRate_);
}

void Microphone::CheckBuffer()
{
    // Nobody listens: the device is not asked.
    if (!BufferReady.HasHandlers()) {
        return;
    }
    if (WaitingDuration() > bufferDuration_) {
        BufferReady.Raise(this, System::EventArgs::Empty);
    }
}

void Microphone::CheckAllBuffers()
{
    if (micList == nullptr) {
        return;
    }
    for (Microphone* const microphone : *micList) {
        if (microphone != nullptr) {
            microphone->CheckBuffer();
        }
    }
}

}  // namespace Microsoft::Xna::Framework::Audio
