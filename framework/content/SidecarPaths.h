#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Content {
class ContentManager;
}  // namespace Microsoft::Xna::Framework::Content

namespace VRA::Internal {

// A containment verdict with the accepted path as UTF-8 with "/" separators.
struct ContainedPathResult {
    bool contained = false;
    std::string path;  // empty unless contained
};

}  // namespace VRA::Internal

namespace Microsoft::Xna::Framework::Content::detail {

// Sidecar files named by a descriptor's fields. Every root below is the
// manager's title-rooted content folder, the one its loads resolve against.

std::string RequireContainedSidecarPath(
    const VRA::Internal::ContainedPathResult& result, const std::string& manifestPath, const char* field);
// The value is relative to the content folder, wherever the descriptor lies.
std::string ResolveRootRelativeSidecarPath(
    const ContentManager& manager, const std::string& descriptorPath, const char* field, const std::string& value);
// The value is relative to the manifest's folder; a manifest outside the
// content folder is a bundle whose sidecars stay inside its own folder.
std::string ResolveManifestRelativeSidecarPath(
    const ContentManager& manager, const std::string& manifestPath, const char* field, const std::string& value);
// The asset name under which a root-relative sidecar loads through the manager.
std::string ResolveRootRelativeAssetName(
    const ContentManager& manager, const std::string& descriptorPath, const char* field, const std::string& value);
// A file path below the content folder as an asset name (extension kept);
// any other path comes back unchanged, with "/" separators.
std::string ToContentManagerAssetName(const ContentManager& manager, const std::string& filePath);

}  // namespace Microsoft::Xna::Framework::Content::detail
