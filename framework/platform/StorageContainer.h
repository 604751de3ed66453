#pragma once

#include "framework/platform/SearchPatternParts.h"
#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/FileAccess.h"
#include "runtime/FileMode.h"
#include "runtime/FileShare.h"
#include "runtime/FileStream.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Storage {

class StorageDevice;

// One title's save folder for one player (or all players) below the save
// root. Every name is proven to stay inside the folder, following a final
// symbolic link, before the file system is touched. Writers other than Append
// replace a save whole when closed (see SaveFileStream); names ending in
// ".tmp" belong to those unfinished saves, are never listed and cannot be
// opened or deleted.
class StorageContainer : public System::Object, public System::IDisposable {
public:
    System::EventHandler<System::EventArgs> Disposing;

    // A player index below 0 means no particular player. Creates the folder.
    StorageContainer(StorageDevice* device, const std::string& titleName, const std::string& storageRoot,
        int playerIndex);
    StorageContainer(const StorageContainer&) = delete;
    StorageContainer& operator=(const StorageContainer&) = delete;
    ~StorageContainer() override;

    const std::string& GetTypeName() const override;
    void Dispose() override;

    const std::string& getDisplayNameProperty() const;
    StorageDevice* getStorageDeviceProperty() const;
    bool getIsDisposedProperty() const { return disposed_; }

    bool FileExists(const std::string& file) const;
    bool DirectoryExists(const std::string& directory) const;
    void CreateDirectory(const std::string& directory);
    void DeleteFile(const std::string& file);
    // Only an empty directory is deleted.
    void DeleteDirectory(const std::string& directory);
    // Append opens for writing only, every other mode for reading and writing.
    std::unique_ptr<System::IO::FileStream> OpenFile(const std::string& file, System::IO::FileMode mode);
    std::unique_ptr<System::IO::FileStream> OpenFile(
        const std::string& file, System::IO::FileMode mode, System::IO::FileAccess access);
    std::unique_ptr<System::IO::FileStream> OpenFile(const std::string& file, System::IO::FileMode mode,
        System::IO::FileAccess access, System::IO::FileShare share);
    std::unique_ptr<System::IO::FileStream> CreateFile(const std::string& file);

    // Names directly in the container folder, in listing order.
    std::vector<std::string> GetFileNames() const;
    std::vector<std::string> GetDirectoryNames() const;
    // Paths relative to the container folder of the entries that match a
    // case-sensitive wildcard pattern, optionally below a folder ("saves/*.dat").
    std::vector<std::string> GetFileNames(const std::string& searchPattern) const;
    std::vector<std::string> GetDirectoryNames(const std::string& searchPattern) const;

    std::filesystem::path ResolveNativePath(const std::string& name, const std::string& paramName) const;
    std::string ResolvePath(const std::string& name, const std::string& paramName) const;

    // Removes the player's folder of the title with everything in it, without
    // following links; a missing folder is no error.
    static void DeleteContainer(const std::string& storageRoot, const std::string& titleName, int playerIndex);
    static std::string PlayerFolder(int playerIndex);
    static void RequireValidPathChars(const std::string& name);
    static SearchPatternParts SplitSearchPattern(const std::string& pattern);
    // The lexically normal path of `name` strictly below `base`; anything else
    // throws ArgumentException with the given message and parameter name.
    static std::filesystem::path ResolveBelow(const std::filesystem::path& base, const std::string& name,
        const std::string& message, const std::string& paramName);

private:
    enum class EntryKind { File, Directory };

    void throwIfDisposed() const;
    std::vector<std::string> listNames(EntryKind kind) const;
    std::vector<std::string> listMatches(EntryKind kind, const std::string& searchPattern) const;

    StorageDevice* device_;
    std::string displayName_;
    std::string path_;
    bool disposed_ = false;
};

}  // namespace Microsoft::Xna::Framework::Storage
