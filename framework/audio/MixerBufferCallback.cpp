#include "framework/audio/MixerBufferCallback.h"

#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerTrack.h"
#include "framework/audio/mixer/Mixer.h"

#include <algorithm>
#include <climits>
#include <mutex>

namespace VRA::Internal::Audio {

namespace {

constexpr std::size_t kFramesPerGenerate = 1024;

std::size_t BytesPerDeviceSample(std::int32_t deviceFormat)
{
    return deviceFormat == 1 ? 2 : deviceFormat == 2 ? 4 : 0;
}

}  // namespace

void MixerBufferCallback::Bind(VRA::Audio::Mix::Mixer* mixer, std::int32_t rate, std::uint8_t channels,
                               std::int32_t deviceFormat)
{
    mixer_ = mixer;
    rate_ = rate;
    channels_ = channels;
    deviceFormat_ = deviceFormat;
}

void MixerBufferCallback::FailOutput(std::span<std::byte> buffer) const
{
    std::fill(buffer.begin(), buffer.end(), std::byte{0});
    SetMixerOutputError();
}

void MixerBufferCallback::FillBuffer(std::span<std::byte> buffer, std::uint64_t sampleCount)
{
    const std::size_t bytesPerSample = BytesPerDeviceSample(deviceFormat_);
    if (bytesPerSample == 0 || mixer_ == nullptr || sampleCount > UINT64_MAX / bytesPerSample ||
        sampleCount * bytesPerSample != buffer.size()) {
        FailOutput(buffer);
        return;
    }
    if (buffer.size() > static_cast<std::size_t>(INT_MAX)) {
        FailOutput(buffer);
        return;
    }
    const std::size_t frameSize = channels_ * bytesPerSample;
    // A partial frame cannot be mixed: the device plays silence, and the
    // failed pull is reported like any other.
    if (frameSize == 0 || buffer.size() % frameSize != 0) {
        FailOutput(buffer);
        return;
    }
    {
        const std::lock_guard<VRA::Audio::Mix::Mixer> lock(*mixer_);
        DestroyQueuedMixerTracks();
    }
    std::size_t offset = 0;
    while (offset < buffer.size()) {
        const std::size_t piece = std::min(buffer.size() - offset, frameSize * kFramesPerGenerate);
        if (mixer_->Generate(buffer.data() + offset, static_cast<int>(piece)) < 0) {
            FailOutput(buffer);
            return;
        }
        offset += piece;
    }
    AddMixerGeneratedBytes(buffer.size());
}

}  // namespace VRA::Internal::Audio
