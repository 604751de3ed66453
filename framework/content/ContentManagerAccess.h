#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Content {
class ContentManager;
}  // namespace Microsoft::Xna::Framework::Content

namespace VRA::Internal {

// How loaders outside the manager reach its paths and keys.
class ContentManagerAccess {
public:
    ContentManagerAccess() = delete;

    static std::string BuildAssetPath(const Microsoft::Xna::Framework::Content::ContentManager& manager, const std::string& name);
    static std::string ResolveExistingAssetPath(
        const Microsoft::Xna::Framework::Content::ContentManager& manager, const std::string& path);
    static std::string NormalizeKey(const Microsoft::Xna::Framework::Content::ContentManager& manager, const std::string& name);
};

}  // namespace VRA::Internal
