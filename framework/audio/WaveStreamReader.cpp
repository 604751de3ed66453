#include "framework/audio/WaveStreamReader.h"

#include "runtime/BinaryReader.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/MemoryStream.h"
#include "runtime/Stream.h"

#include <algorithm>

namespace VRA::Internal::Audio {

namespace {

constexpr std::int32_t FourCC(const char (&text)[5])
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) |
                                      (static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 8) |
                                      (static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 16) |
                                      (static_cast<std::uint32_t>(static_cast<unsigned char>(text[3])) << 24));
}

// The walk's reads, each taking at most what the stream still holds.
class WaveChunkWalk {
public:
    WaveChunkWalk(System::IO::Stream& stream, System::IO::BinaryReader& reader) : stream_(stream), reader_(reader) {}

    int Remaining() const { return std::max(0, stream_.getLengthProperty() - stream_.getPositionProperty()); }
    int Position() const { return stream_.getPositionProperty(); }
    std::vector<std::uint8_t> ReadUpTo(int count) { return reader_.ReadBytes(std::min(count, Remaining())); }
    System::IO::BinaryReader& Reader() { return reader_; }

private:
    System::IO::Stream& stream_;
    System::IO::BinaryReader& reader_;
};

bool IsAcceptedPcmFormat(const PcmWaveStream& wave)
{
    return wave.formatTag == 1 && wave.sampleRate >= 8000 && wave.sampleRate <= 48000 &&
           (wave.channels == 1 || wave.channels == 2) && (wave.bitsPerSample == 8 || wave.bitsPerSample == 16) &&
           wave.blockAlign == wave.channels * wave.bitsPerSample / 8;
}

std::int16_t Int16At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[offset]) |
                                     (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
                                     (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
                                     (static_cast<std::uint32_t>(bytes[offset + 3]) << 24));
}

// False ends the walk.
bool ReadFormatChunk(WaveChunkWalk& walk, int size, PcmWaveStream& wave)
{
    if (size < 16) {
        return false;
    }
    const std::vector<std::uint8_t> data = walk.ReadUpTo(size);
    if (data.size() < 16) {
        return false;
    }
    wave.formatBytesRead = static_cast<int>(data.size());
    wave.formatTag = static_cast<std::uint16_t>(Int16At(data, 0));
    wave.channels = Int16At(data, 2);
    wave.sampleRate = Int32At(data, 4);
    wave.averageBytesPerSecond = Int32At(data, 8);
    wave.blockAlign = Int16At(data, 12);
    wave.bitsPerSample = Int16At(data, 14);
    wave.extraSize = data.size() >= 18 ? Int16At(data, 16) : 0;
    wave.formatValid = IsAcceptedPcmFormat(wave);
    return wave.formatValid;
}

bool ReadDataChunk(WaveChunkWalk& walk, int size, PcmWaveStream& wave)
{
    if (!wave.formatValid || size < wave.blockAlign) {
        return false;
    }
    const int partial = size % wave.blockAlign;
    wave.samples = walk.ReadUpTo(size - partial);
    const std::size_t dropped = walk.ReadUpTo(partial).size();
    wave.dataComplete = wave.samples.size() + dropped == static_cast<std::size_t>(size);
    return wave.dataComplete;
}

bool ReadOneChunk(WaveChunkWalk& walk, PcmWaveStream& wave)
{
    if (walk.Position() % 2 != 0 || walk.Remaining() < 8) {
        return false;
    }
    const std::int32_t id = walk.Reader().ReadInt32();
    const std::int32_t size = walk.Reader().ReadInt32();
    if (size < 0) {
        return false;
    }
    if (id == FourCC("fmt ")) {
        if (!ReadFormatChunk(walk, size, wave)) {
            return false;
        }
    } else if (id == FourCC("data")) {
        if (!ReadDataChunk(walk, size, wave)) {
            return false;
        }
    } else if (id == FourCC("smpl")) {
        wave.smpl = walk.ReadUpTo(size);
    } else if (id == FourCC("wsmp")) {
        wave.wsmp = walk.ReadUpTo(size);
    } else {
        walk.ReadUpTo(size);
    }
    if (walk.Position() % 2 != 0) {
        walk.ReadUpTo(1);
    }
    return true;
}

std::optional<LoopRegion> WsmpLoop(const std::vector<std::uint8_t>& copy, std::int32_t frames)
{
    System::IO::MemoryStream stream(copy.data(), static_cast<int>(copy.size()), false);
    System::IO::BinaryReader reader(&stream, true);
    reader.ReadBytes(16);
    if (stream.getPositionProperty() < 16) {
        throw System::IO::EndOfStreamException();
    }
    const std::int32_t loops = reader.ReadInt32();
    for (std::int32_t i = 0; i < loops; ++i) {
        reader.ReadInt32();
        const std::int32_t type = reader.ReadInt32();
        const std::int32_t start = reader.ReadInt32();
        const std::int32_t length = reader.ReadInt32();
        if (type >= 2) {
            continue;
        }
        if (start >= 0 && length >= 0 && static_cast<std::int64_t>(start) + length <= frames) {
            return LoopRegion{start, length};
        }
    }
    return std::nullopt;
}

std::optional<LoopRegion> SmplLoop(const std::vector<std::uint8_t>& copy, std::int32_t frames)
{
    System::IO::MemoryStream stream(copy.data(), static_cast<int>(copy.size()), false);
    System::IO::BinaryReader reader(&stream, true);
    reader.ReadBytes(28);
    if (stream.getPositionProperty() < 28) {
        throw System::IO::EndOfStreamException();
    }
    const std::int32_t loops = reader.ReadInt32();
    reader.ReadInt32();
    for (std::int32_t i = 0; i < loops; ++i) {
        reader.ReadInt32();
        const std::int32_t type = reader.ReadInt32();
        if (type != 0) {
            if (reader.ReadBytes(16).size() < 16) {
                throw System::IO::EndOfStreamException();
            }
            continue;
        }
        const std::int32_t start = reader.ReadInt32();
        const std::int32_t end = reader.ReadInt32();
        if (start >= 0 && start < end && end < frames) {
            return LoopRegion{start, end - start + 1};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

PcmWaveStream ReadPcmWaveStream(System::IO::Stream& source)
{
    System::IO::BinaryReader reader(&source, true);
    const std::int32_t riff = reader.ReadInt32();
    const std::int32_t riffSize = reader.ReadInt32();
    const std::int32_t wave = reader.ReadInt32();
    const int length = source.getLengthProperty();
    if (riff != FourCC("RIFF") || riffSize != length - 8 || wave != FourCC("WAVE")) {
        throw System::InvalidOperationException("The stream is not a RIFF wave file.");
    }
    PcmWaveStream result;
    WaveChunkWalk walk(source, reader);
    while (walk.Position() < length && ReadOneChunk(walk, result)) {
    }
    return result;
}

LoopRegion LoopRegionOfWaveStream(const PcmWaveStream& wave, std::int32_t frames)
{
    std::optional<LoopRegion> loop;
    if (wave.wsmp) {
        loop = WsmpLoop(*wave.wsmp, frames);
    } else if (wave.smpl) {
        loop = SmplLoop(*wave.smpl, frames);
    }
    return loop.value_or(LoopRegion{0, frames});
}

}  // namespace VRA::Internal::Audio
