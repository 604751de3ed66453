#pragma once

#include "framework/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Content::detail {

// A quick scan, not a parse: the text between the first two quotes after the
// first colon that follows "key". Escapes are not decoded; empty when absent.
std::string ExtractJsonStringField(const std::string& json, const std::string& key);

// R, G, B, A per four bytes; one to three trailing bytes are ignored.
std::vector<Color> ColorsFromRgba8EXT(const std::vector<std::uint8_t>& bytes);

// A reference name of a container built as `builtName` and loaded as
// `loadName`, moved by the load's extra leading folders. Unchanged when the
// load name does not end with the built name at a folder boundary.
std::string RelocateReferenceName(
    const std::string& builtName, const std::string& loadName, const std::string& referenceName);

}  // namespace Microsoft::Xna::Framework::Content::detail
