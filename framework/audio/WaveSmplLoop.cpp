#include "framework/audio/WaveSmplLoop.h"

#include "framework/audio/RiffBytes.h"

#include <cstring>

namespace VRA::Internal::Audio {

namespace {

std::optional<LoopRegion> LoopOfSmplChunk(const std::uint8_t* data, std::uint32_t size, std::int64_t frameCount)
{
    if (size < 60 || readUInt32LE(data + 28) == 0) {
        return std::nullopt;
    }
    const std::int64_t start = readUInt32LE(data + 44);
    const std::int64_t end = readUInt32LE(data + 48);
    if (start >= end || end >= frameCount) {
        return std::nullopt;
    }
    return LoopRegion{static_cast<std::int32_t>(start), static_cast<std::int32_t>(end - start + 1)};
}

}  // namespace

std::optional<LoopRegion> FindWaveSmplLoop(std::span<const std::uint8_t> image, std::int64_t frameCount)
{
    const std::size_t size = image.size();
    if (size < 20 || std::memcmp(image.data(), "RIFF", 4) != 0 || std::memcmp(image.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::size_t offset = 12;
    while (size - offset >= 8) {
        const std::uint8_t* header = image.data() + offset;
        const std::uint32_t chunkSize = readUInt32LE(header + 4);
        if (chunkSize > size - offset - 8) {
            return std::nullopt;
        }
        if (std::memcmp(header, "smpl", 4) == 0) {
            return LoopOfSmplChunk(header + 8, chunkSize, frameCount);
        }
        offset += 8 + static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
        if (offset > size) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace VRA::Internal::Audio
