#include "framework/audio/mixer/MixStream.h"

#include "framework/audio/mixer/DecoderLimits.h"
#include "framework/audio/mixer/MixError.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace VRA::Audio::Mix {

namespace {

// Frames converted per lock; bounds the stack buffer.
constexpr std::size_t kStreamReadFrames = 256;

}  // namespace

std::unique_ptr<MixStream> MixStream::Create(const MixAudioFormat& input)
{
    if (BytesPerSample(input.format) == 0 || !IsAcceptedDecodedFormat(input.channels, input.freq)) {
        MixError::Set("audio stream format is not supported");
        return nullptr;
    }
    return std::unique_ptr<MixStream>(new MixStream(input));
}

bool MixStream::Put(std::span<const std::byte> bytes)
{
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) - fifo_.Size()) {
        return MixError::Set("audio stream is full");
    }
    fifo_.Push(bytes);
    return true;
}

int MixStream::Queued() const
{
    return static_cast<int>(fifo_.Size());
}

void MixStream::Clear()
{
    fifo_.Clear();
}

std::size_t MixStream::ReadFrames(float* out, std::size_t frames)
{
    const std::size_t bytesPerSample = static_cast<std::size_t>(BytesPerSample(format_.format));
    const std::size_t channels = static_cast<std::size_t>(format_.channels);
    const std::size_t frameSize = bytesPerSample * channels;
    std::byte raw[kStreamReadFrames * 4 * kMaxDecodedChannels];

    std::size_t done = 0;
    while (done < frames && fifo_.Size() >= frameSize) {
        const std::size_t batch = std::min({frames - done, kStreamReadFrames, fifo_.Size() / frameSize});
        fifo_.Pop(std::span<std::byte>(raw, batch * frameSize));
        float* target = out + done * channels;
        for (std::size_t i = 0; i < batch * channels; ++i) {
            if (format_.format == FORMAT_S16) {
                std::int16_t sample;
                std::memcpy(&sample, raw + i * 2, sizeof sample);
                target[i] = static_cast<float>(sample) / 32768.0f;
            } else {
                std::memcpy(&target[i], raw + i * 4, sizeof(float));
            }
        }
        done += batch;
    }
    return done;
}

}  // namespace VRA::Audio::Mix
