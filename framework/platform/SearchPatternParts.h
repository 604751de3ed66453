#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Storage {

// A listing pattern split into the folder to list and the name pattern.
struct SearchPatternParts {
    bool valid = false;         // false when the pattern was empty after trimming
    bool hasDirectory = false;  // set even when `directory` is empty
    std::string directory;      // without its final slash
    std::string pattern;
};

}  // namespace Microsoft::Xna::Framework::Storage
