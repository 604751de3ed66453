#pragma once

#include "framework/platform/PlayerIndex.h"
#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/IAsyncResult.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Microsoft::Xna::Framework::Storage {

class StorageContainer;

// The save volume. There is nothing to choose, so selectors and container
// openings complete at once on the calling thread. All storage lives below
// the save root, which is computed from the environment, created on first use
// and then kept for the rest of the process.
class StorageDevice {
public:
    using AsyncCallback = std::function<void(System::IAsyncResult*)>;
    // The identity of the volume holding an existing path; nothing when it
    // cannot be read.
    using VolumeIdentityProbe = std::function<std::optional<std::uint64_t>(const std::filesystem::path&)>;

    explicit StorageDevice(std::optional<PlayerIndex> player = std::nullopt);

    // Raised on the game thread when the save volume is removed, replaced or
    // comes back; no sender.
    static constinit System::EventHandler<System::EventArgs> DeviceChanged;

    // The folder below the data home that holds the save root ("game" when
    // empty). Forgets the root in use and places isolated storage inside it.
    static void SetAppNameEXT(const std::string& name);
    static std::string GetStorageRootEXT();
    // The root in use, or the one that would be used: neither created nor kept.
    static std::string ResolveStorageRoot();
    // The root in use, created and kept on first use.
    static std::string EnsureStorageRoot();
    // Keeps the root unless one is kept already: the first value wins.
    static void PublishStorageRoot(std::string root);

    static std::unique_ptr<System::IAsyncResult> BeginShowSelector(AsyncCallback callback, void* state);
    static std::unique_ptr<System::IAsyncResult> BeginShowSelector(
        int sizeInBytes, int directoryCount, AsyncCallback callback, void* state);
    // Player 255 stands for no particular player.
    static std::unique_ptr<System::IAsyncResult> BeginShowSelector(
        PlayerIndex player, int sizeInBytes, int directoryCount, AsyncCallback callback, void* state);
    static std::unique_ptr<System::IAsyncResult> BeginShowSelector(
        PlayerIndex player, AsyncCallback callback, void* state);
    static std::unique_ptr<StorageDevice> EndShowSelector(System::IAsyncResult* result);

    std::unique_ptr<System::IAsyncResult> BeginOpenContainer(
        const std::string& displayName, AsyncCallback callback, void* state);
    // The container keeps a pointer to this device, which must outlive it.
    std::unique_ptr<StorageContainer> EndOpenContainer(System::IAsyncResult* result);
    void DeleteContainer(const std::string& titleName) const;

    std::int64_t getFreeSpaceProperty() const;
    std::int64_t getTotalSpaceProperty() const;
    bool getIsConnectedProperty() const;

    // Called once per frame by the framework's dispatcher.
    static void PollVolume();
    static bool InstallVolumePoll();

    // An empty probe restores the file system's own device numbers.
    static void SetVolumeIdentityProbeForTesting(VolumeIdentityProbe probe);

private:
    int playerIndexOrNone() const;

    std::optional<PlayerIndex> player_;

    static std::string appName_;
    static std::string storageRoot_;
    // Written under the root mutex; the per-frame poll reads it without.
    static constinit std::atomic<bool> storageRootInitialized_;
    static bool volumePollInstalled_;
};

}  // namespace Microsoft::Xna::Framework::Storage
