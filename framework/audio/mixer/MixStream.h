#pragma once

#include "framework/audio/mixer/ByteFifo.h"
#include "framework/audio/mixer/MixAudioFormat.h"

#include <memory>
#include <span>

namespace VRA::Audio::Mix {

// Bytes queued by the game thread that a track plays as they arrive. The
// queued count is exact: bytes leave only when a track reads them. It has no
// lock of its own: callers hold the lock of the mixer whose track plays it,
// so that mixing waits on nothing else.
class MixStream {
public:
    // Null with the mixer error text set for a format this mixer cannot read.
    static std::unique_ptr<MixStream> Create(const MixAudioFormat& input);

    const MixAudioFormat& Format() const { return format_; }
    bool Put(std::span<const std::byte> bytes);
    int Queued() const;
    void Clear();
    // Reads up to `frames` whole frames as interleaved floats; audio thread.
    std::size_t ReadFrames(float* out, std::size_t frames);

private:
    explicit MixStream(const MixAudioFormat& format) : format_(format) {}

    MixAudioFormat format_;
    ByteFifo fifo_;
};

}  // namespace VRA::Audio::Mix
