#pragma once

#include <filesystem>
#include <functional>

namespace Quillrun::Storage {

// Where isolated storage lives: a resolver, an override, or a folder in the
// working folder. Installing a resolver drops the override and the other way
// round, so at most one of them is in force.
class StoragePaths {
public:
    using RootResolver = std::function<std::filesystem::path()>;

    StoragePaths() = delete;

    // An empty resolver removes the one installed.
    static void SetIsolatedStorageRootResolver(RootResolver resolver);
    // An empty path removes the override.
    static void SetIsolatedStorageRootOverride(const std::filesystem::path& root);
    // The working folder joined with ".vra_isolated_storage".
    static std::filesystem::path GetDefaultIsolatedStorageRootPath();
    // The root in force, created with its missing parents; creation failures
    // throw std::filesystem::filesystem_error.
    static std::filesystem::path GetIsolatedStorageRoot();
};

}  // namespace Quillrun::Storage
