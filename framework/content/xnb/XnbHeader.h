#pragma once

#include "runtime/BinaryReader.h"

#include <cstdint>
#include <string>

namespace VRA::Internal::Xnb {

enum class XnbCompression : std::int32_t {
    None = 0,
    Lzx = 1,
    Lz4 = 2,
    Conflicting = 3,
};

// The first ten bytes of a compiled file.
struct XnbHeader {
    std::uint8_t platform;
    std::int32_t version;
    XnbCompression compression;
    std::int32_t totalLength;
};

// ContentLoadException for bad magic, an unknown platform letter or a version
// other than 4 or 5; a short file surfaces as the reader's end-of-stream error.
XnbHeader ParseXnbHeader(System::IO::BinaryReader& reader, const std::string& assetName);

}  // namespace VRA::Internal::Xnb
