#include "framework/platform/StoragePaths.h"

#include <mutex>
#include <optional>
#include <utility>

namespace Quillrun::Storage {

namespace {

// Namespace-scope, so they outlive every function-local static that installs
// or clears a resolver during the program's run.
std::mutex rootOverrideMutex;
StoragePaths::RootResolver rootResolver;
std::optional<std::filesystem::path> rootOverride;

}  // namespace

void StoragePaths::SetIsolatedStorageRootResolver(RootResolver resolver)
{
    const std::lock_guard lock(rootOverrideMutex);
    rootOverride.reset();
    rootResolver = std::move(resolver);
}

void StoragePaths::SetIsolatedStorageRootOverride(const std::filesystem::path& root)
{
    const std::lock_guard lock(rootOverrideMutex);
    rootResolver = nullptr;
    if (root.empty()) {
        rootOverride.reset();
    } else {
        rootOverride = root;
    }
}

std::filesystem::path StoragePaths::GetDefaultIsolatedStorageRootPath()
{
    return std::filesystem::current_path() / ".vra_isolated_storage";
}

std::filesystem::path StoragePaths::GetIsolatedStorageRoot()
{
    std::optional<std::filesystem::path> overrideRoot;
    RootResolver resolver;
    {
        const std::lock_guard lock(rootOverrideMutex);
        overrideRoot = rootOverride;
        resolver = rootResolver;
    }
    std::filesystem::path root;
    if (resolver) {
        root = resolver();
    } else if (overrideRoot) {
        root = *overrideRoot;
    } else {
        root = GetDefaultIsolatedStorageRootPath();
    }
    std::filesystem::create_directories(root);
    return root;
}

}  // namespace Quillrun::Storage
