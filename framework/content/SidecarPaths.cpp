#include "framework/content/SidecarPaths.h"

#include "framework/content/ContentLoadException.h"
#include "framework/content/ContentManager.h"
#include "framework/platform/ContainedNativePath.h"
#include "framework/platform/NativePaths.h"

#include <filesystem>
#include <optional>

namespace Microsoft::Xna::Framework::Content::detail {

namespace {

std::filesystem::path OrCurrentFolder(std::filesystem::path path)
{
    return path.empty() ? std::filesystem::path(".") : path;
}

std::optional<std::filesystem::path> ContentFolderOf(const ContentManager& manager)
{
    const std::optional<std::filesystem::path> folder = VRA::Internal::TryPathFromUtf8(manager.TitleRootedDirectory());
    if (!folder) {
        return std::nullopt;
    }
    return OrCurrentFolder(*folder);
}

[[noreturn]] void RefuseSidecar(const std::string& manifestPath, const char* field)
{
    throw ContentLoadException("ContentManager: manifest '" + manifestPath + "' field '" + field
        + "' must be a non-empty relative path contained within its authorized content root or explicit external bundle.");
}

VRA::Internal::ContainedPathResult AsTextResult(const VRA::Internal::ContainedNativePathResult& native)
{
    if (!native.contained) {
        return {};
    }
    return {true, VRA::Internal::PathToGenericUtf8(native.path)};
}

}  // namespace

std::string RequireContainedSidecarPath(
    const VRA::Internal::ContainedPathResult& result, const std::string& manifestPath, const char* field)
{
    if (!result.contained) {
        RefuseSidecar(manifestPath, field);
    }
    return result.path;
}

std::string ResolveRootRelativeSidecarPath(
    const ContentManager& manager, const std::string& descriptorPath, const char* field, const std::string& value)
{
    const std::optional<std::filesystem::path> root = ContentFolderOf(manager);
    VRA::Internal::ContainedPathResult result;
    if (root) {
        result = AsTextResult(VRA::Internal::ResolveContainedNativePathFromBase(*root, *root, value, true));
    }
    return RequireContainedSidecarPath(result, descriptorPath, field);
}

std::string ResolveManifestRelativeSidecarPath(
    const ContentManager& manager, const std::string& manifestPath, const char* field, const std::string& value)
{
    const std::optional<std::filesystem::path> manifest = VRA::Internal::TryPathFromUtf8(manifestPath);
    const std::optional<std::filesystem::path> root = ContentFolderOf(manager);
    if (manifestPath.empty() || !manifest || !root) {
        RefuseSidecar(manifestPath, field);
    }
    const std::filesystem::path normalManifest = manifest->lexically_normal();
    const std::filesystem::path folder = OrCurrentFolder(normalManifest.parent_path());
    const bool insideRoot = VRA::Internal::ValidateContainedNativePath(*root, normalManifest, false).contained;
    const std::filesystem::path authorised = insideRoot ? *root : folder;
    return RequireContainedSidecarPath(
        AsTextResult(VRA::Internal::ResolveContainedNativePathFromBase(authorised, folder, value, true)), manifestPath,
        field);
}

std::string ResolveRootRelativeAssetName(
    const ContentManager& manager, const std::string& descriptorPath, const char* field, const std::string& value)
{
    return ToContentManagerAssetName(manager, ResolveRootRelativeSidecarPath(manager, descriptorPath, field, value));
}

std::string ToContentManagerAssetName(const ContentManager& manager, const std::string& filePath)
{
    const std::filesystem::path path = VRA::Internal::PathFromUtf8(filePath).lexically_normal();
    std::filesystem::path base = OrCurrentFolder(VRA::Internal::PathFromUtf8(manager.TitleRootedDirectory())).lexically_normal();
    if (path.is_absolute()) {
        base = std::filesystem::absolute(base).lexically_normal();
    }
    if (VRA::Internal::ValidateContainedNativePath(base, path, false).contained) {
        return VRA::Internal::PathToGenericUtf8(path.lexically_relative(base));
    }
    return VRA::Internal::PathToGenericUtf8(path);
}

}  // namespace Microsoft::Xna::Framework::Content::detail
