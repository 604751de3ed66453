#pragma once

#include "framework/content/tests/XnbBodyBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VraContentTest {

// A whole uncompressed compiled file around a body: magic, platform, version,
// flags and a total length that matches the file unless given.
inline std::vector<std::uint8_t> XnbFile(const XnbBodyBuilder& body, char platform = 'w', std::uint8_t version = 5,
    std::uint8_t flags = 0, std::int64_t totalLength = -1)
{
    const std::int64_t size = 10 + static_cast<std::int64_t>(body.bytes.size());
    XnbBodyBuilder file;
    file.Bytes({'X', 'N', 'B', static_cast<std::uint8_t>(platform), version, flags});
    file.Int32(static_cast<std::int32_t>(totalLength < 0 ? size : totalLength));
    file.Bytes(body.bytes);
    return file.bytes;
}

inline std::string AsText(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace VraContentTest
