#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Content::detail {

// Whole-file reads of descriptors and their sidecars, at most kLooseFileLimit
// bytes; a read that fails after the file opened is reported, never truncated.
inline constexpr std::uintmax_t kLooseFileLimit = 268435456;

std::vector<std::uint8_t> ReadBinaryFile(const std::string& path);
// No byte-order mark is removed and no encoding converted.
std::string ReadTextFile(const std::string& path);

}  // namespace Microsoft::Xna::Framework::Content::detail
