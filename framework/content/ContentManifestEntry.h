#pragma once

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Content {

// What the content root holds under one asset name.
struct ContentManifestEntry {
    std::string assetName;  // relative, '/'-separated, without its last extension
    bool hasXnb = false;
    bool hasVrq = false;
    std::vector<std::string> otherExtensions;  // with their dot; "" for a file without one
    std::vector<std::string> xnbReaderNames;   // canonical, in table order; empty when unreadable
};

}  // namespace Microsoft::Xna::Framework::Content
