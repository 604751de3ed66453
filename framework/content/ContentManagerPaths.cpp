#include "framework/content/ContentManager.h"

#include "framework/content/AssetNameRules.h"
#include "framework/content/ContentRoot.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformFileSystem.h"
#include "framework/platform/NativePaths.h"
#include "framework/platform/TitlePathRegistry.h"

#include <algorithm>

namespace Microsoft::Xna::Framework::Content {

namespace {

std::string WithForwardSlashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

bool IsRelativeNonEmptyRoot(const std::string& rootDirectory)
{
    try {
        const std::filesystem::path root = VRA::Internal::PathFromUtf8(rootDirectory);
        return !root.empty() && !VRA::Internal::IsAnchoredPath(root);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string ContentManager::CleanAssetName(std::string name)
{
    return detail::CleanAssetName(std::move(name));
}

std::string ContentManager::NormalizeKey(const std::string& name) const
{
    return detail::NormalizeAssetKey(name);
}

// Nothing is cached: a title path set later, or a folder made later, counts
// from the next request on.
std::string ContentManager::TitleRootedDirectory() const
{
    std::string base = VRA::Internal::TryGetTitlePath().value_or(std::string());
    if (base.empty() && IsRelativeNonEmptyRoot(rootDirectory_)) {
        base = VRA::Platform::GetCurrentPlatform()->GetFileSystem()->GetBasePath();
    }
    return VRA::Internal::ResolveContentRoot(rootDirectory_, base);
}

std::string ContentManager::BuildAssetPath(const std::string& name) const
{
    const std::string directory = WithForwardSlashes(TitleRootedDirectory());
    const std::string relative = WithForwardSlashes(name);
    if (name.empty()) {
        return directory;
    }
    if (directory.empty()) {
        return relative;
    }
    return VRA::Internal::PathToGenericUtf8(
        VRA::Internal::PathFromUtf8(directory) / VRA::Internal::PathFromUtf8(relative));
}

std::string ContentManager::ResolveExistingAssetPath(const std::string& path) const
{
    const std::optional<std::filesystem::path> native = VRA::Internal::TryPathFromUtf8(path);
    if (!native) {
        return path;
    }
    return VRA::Internal::PathToGenericUtf8(VRA::Internal::ResolveExistingNativePath(*native));
}

// Not found counts as absent; any other file-system error propagates.
bool ContentManager::EntryExists(const std::string& path) const
{
    return std::filesystem::exists(VRA::Internal::PathFromUtf8(path));
}

}  // namespace Microsoft::Xna::Framework::Content
