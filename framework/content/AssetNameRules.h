#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Content::detail {

// Folds "." and ".." segments and makes every separator a backslash. Folds,
// does not validate: the result may still climb out or be absolute.
std::string CleanAssetName(std::string name);

// True when a cleaned name is not a plain relative path: it holds a refused
// character, starts at the root, or climbs out through "..".
bool IsXnaAbsoluteCleanPath(const std::string& cleaned);

// The cache key: the cleaned name with "/" separators, ASCII letters in lower
// case and every other cased letter in its simple uppercase form. Malformed
// UTF-8 passes through byte by byte.
std::string NormalizeAssetKey(const std::string& name);

}  // namespace Microsoft::Xna::Framework::Content::detail
