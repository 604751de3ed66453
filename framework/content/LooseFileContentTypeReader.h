#pragma once

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Content {

class ContentManager;

// Reads one asset type from a loose source file (a picture, a descriptor...).
template <typename T>
class LooseFileContentTypeReader {
public:
    virtual ~LooseFileContentTypeReader() = default;

    // With their leading dot, in the order they are tried.
    virtual std::vector<std::string> GetExtensions() const { return {}; }
    // May load further assets through the manager.
    virtual T Read(const std::string& path, ContentManager& manager) = 0;
};

// The built-in content of one asset type: adds its loose-file reader to a
// manager once and registers its other loaders. Called before every uncached
// load, so every step must be idempotent. Each asset type specialises it.
template <typename T>
struct BuiltinContent;

}  // namespace Microsoft::Xna::Framework::Content
