#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Media {

// The file a song location names: a local file URI, or a plain path with a
// relative one resolved against the title folder, the program's folder or
// the working folder. InvalidOperationException for any other URI.
std::string SongFilePathFromLocation(const std::string& location);

// %XX escapes to their bytes; a malformed escape stays as written.
std::string PercentDecode(const std::string& text);

}  // namespace Microsoft::Xna::Framework::Media
