#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Content {
class ContentManager;
class ContentReader;
}  // namespace Microsoft::Xna::Framework::Content

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal {

// How loaders outside the manager reach its paths and keys.
class ContentManagerAccess {
public:
    ContentManagerAccess() = delete;

    static std::string BuildAssetPath(const Microsoft::Xna::Framework::Content::ContentManager& manager, const std::string& name);
    static std::string ResolveExistingAssetPath(
        const Microsoft::Xna::Framework::Content::ContentManager& manager, const std::string& path);
    static std::string NormalizeKey(const Microsoft::Xna::Framework::Content::ContentManager& manager, const std::string& name);
    // The device of the reader's manager; never null (ContentLoadException).
    static Microsoft::Xna::Framework::Graphics::GraphicsDevice* GraphicsDeviceFromContentReader(
        const Microsoft::Xna::Framework::Content::ContentReader& reader);
};

}  // namespace VRA::Internal
