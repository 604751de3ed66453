// A RIFF WAVE image through the framework-stream chunk walk, its loop copies
// and the byte-image "smpl" loop. Input: the image.
#include "fuzz/FuzzRequire.h"
#include "framework/audio/WaveSmplLoop.h"
#include "framework/audio/WaveStreamReader.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <span>

using VRA::Fuzz::requireThat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) {
        return 0;
    }
    const std::span<const std::uint8_t> image(data, data == nullptr ? 0 : size);
    const std::int64_t frames = static_cast<std::int64_t>(size / 2);
    if (const auto loop = VRA::Internal::Audio::FindWaveSmplLoop(image, frames)) {
        requireThat(loop->start >= 0 && loop->length > 0 && loop->start + std::int64_t{loop->length} <= frames);
    }
    System::IO::MemoryStream stream(data, static_cast<int>(size), false);
    try {
        const auto wave = VRA::Internal::Audio::ReadPcmWaveStream(stream);
        requireThat(wave.samples.size() <= size);
        if (wave.formatValid && wave.dataComplete) {
            const auto count = static_cast<std::int32_t>(wave.samples.size() / wave.blockAlign);
            const auto loop = VRA::Internal::Audio::LoopRegionOfWaveStream(wave, count);
            requireThat(loop.start >= 0 && loop.length >= 0 && loop.start + std::int64_t{loop.length} <= count);
        }
    } catch (const System::InvalidOperationException&) {
    } catch (const System::IO::EndOfStreamException&) {
    }
    return 0;
}
