#pragma once

#include "framework/audio/WaveSmplLoop.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace System::IO {
class Stream;
}

namespace VRA::Internal::Audio {

// What the chunk walk of a framework stream found.
struct PcmWaveStream {
    std::uint16_t formatTag = 0;
    std::int16_t channels = 0;
    std::int32_t sampleRate = 0;
    std::int32_t averageBytesPerSecond = 0;
    std::int16_t blockAlign = 0;
    std::int16_t bitsPerSample = 0;
    std::int16_t extraSize = 0;
    int formatBytesRead = 0;
    bool formatValid = false;
    std::vector<std::uint8_t> samples;
    bool dataComplete = false;
    std::optional<std::vector<std::uint8_t>> smpl;
    std::optional<std::vector<std::uint8_t>> wsmp;
};

// Reads a RIFF WAVE stream from its current position. Throws
// InvalidOperationException when it is no RIFF WAVE stream; malformed chunks
// end the walk, keeping what was read.
PcmWaveStream ReadPcmWaveStream(System::IO::Stream& source);
// The loop of the "wsmp" copy, else of the "smpl" copy, else the whole sound.
// A copy shorter than its fields raises EndOfStreamException.
LoopRegion LoopRegionOfWaveStream(const PcmWaveStream& wave, std::int32_t frames);

}  // namespace VRA::Internal::Audio
