#pragma once

#include <set>
#include <string>

namespace VRA::Fuzz {

// Every message with which reading a chunk blob may fail.
inline const std::set<std::string>& chunkBlobReaderMessages()
{
    static const std::set<std::string> messages{
        "Unexpected end of binary stream",
        "Unexpected end of binary stream while reading uint8",
        "Cannot tell the stream's read position",
        "Cannot measure the stream's remaining length",
        "Invalid chunk magic, expected VCH1",
        "Unsupported chunk format version",
        "Unsupported chunk size in chunk file",
        "Chunk reserved header field must be zero",
        "Unsupported chunk flags",
        "Chunk v1 does not support flags",
        "Invalid chunk palette count",
        "Chunk bitsPerBlock does not match palette size",
        "Invalid block count in chunk file",
        "Chunk packed data size must be multiple of 8 bytes",
        "Chunk extra metadata flag does not match extra metadata size",
        "Chunk packed word count does not match block count and bitsPerBlock",
        "Chunk contains palette index outside of palette",
        "Chunk extra metadata section runs past the end of the chunk data",
        "Failed to read chunk extra metadata section",
        "Invalid chunk extra metadata magic, expected BMD1",
        "Unsupported chunk extra metadata version",
        "Chunk extra metadata reserved header field must be zero",
        "Chunk extra metadata localBlockIndex is outside chunk volume",
        "Failed to read chunk extra metadata payload",
        "Chunk extra metadata section contains trailing bytes",
    };
    return messages;
}

// Every message with which reading a world file may fail.
inline const std::set<std::string>& worldReaderMessages()
{
    static const std::set<std::string> messages = [] {
        std::set<std::string> all = chunkBlobReaderMessages();
        all.insert({
            "Invalid world magic, expected VWR1",
            "Unsupported world format version",
            "Unsupported chunk size in world file",
            "Unsupported world flags",
            "World size outside 1..MaxWorldChunksPerAxis chunks per axis",
            "World chunk count does not match chunksPerAxis^3",
            "World spawn point is outside world bounds",
            "World spawn point header is incomplete",
            "Chunk table runs past the end of the world file",
            "Cannot seek to chunk table",
            "Chunk table contains out-of-range chunk position",
            "Chunk table lists the same chunk twice",
            "Non-empty chunk table entry has zero size",
            "Chunk data runs past the end of the world file",
            "Cannot seek to chunk data",
            "Cannot read chunk data",
        });
        return all;
    }();
    return messages;
}

}  // namespace VRA::Fuzz
