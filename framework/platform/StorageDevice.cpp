#include "framework/platform/StorageDevice.h"

#include "framework/platform/ContainerResult.h"
#include "framework/platform/FrameworkNotifications.h"
#include "framework/platform/NativePaths.h"
#include "framework/platform/SelectorResult.h"
#include "framework/platform/StorageContainer.h"
#include "framework/platform/StorageDeviceNotConnectedException.h"
#include "framework/platform/StoragePaths.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/EnvironmentVariable.h"
#include "runtime/InvalidOperationException.h"

#include <exception>
#include <mutex>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace Microsoft::Xna::Framework::Storage {

namespace {

namespace fs = std::filesystem;

constexpr const char* secondEndMessage = "An \"End\" function can only be called once for each call to \"Begin.\"";
constexpr const char* foreignResultMessage =
    "The IAsyncResult parameter to this \"End\" function must be obtained by calling the matching \"Begin.\"";
constexpr const char* notConnectedMessage = "The storage device bound to the container is not connected.";
constexpr int noPlayerValue = 255;

std::mutex& StorageRootMutex()
{
    static std::mutex mutex;
    return mutex;
}

// What the last volume probe saw.
struct Polled {
    std::mutex mutex;
    std::string root;
    std::uint64_t serial = 0;
    bool reachable = false;
    bool holdsProbe = false;
    StorageDevice::VolumeIdentityProbe probe;
};

Polled& PolledRecord()
{
    static Polled polled;
    return polled;
}

// Clears the isolated-storage resolver at exit, before the statics it uses
// are gone.
struct ResolverLifetime {
    ~ResolverLifetime() { Quillrun::Storage::StoragePaths::SetIsolatedStorageRootResolver(nullptr); }
};

std::optional<std::uint64_t> deviceNumber(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_dev);
}

bool isMissing(const fs::file_status& status)
{
    return status.type() == fs::file_type::not_found || status.type() == fs::file_type::none;
}

// The root, or its nearest existing ancestor; empty when none exists. Status
// errors other than a missing path throw.
fs::path nearestExistingForSpace(fs::path path)
{
    while (!path.empty() && isMissing(fs::status(path))) {
        path = path.has_relative_path() ? path.parent_path() : fs::path();
    }
    return path;
}

fs::space_info saveVolumeSpace()
{
    try {
        return fs::space(nearestExistingForSpace(VRA::Internal::PathFromUtf8(StorageDevice::EnsureStorageRoot())));
    } catch (const std::exception&) {
        throw StorageDeviceNotConnectedException(notConnectedMessage, std::current_exception());
    }
}

struct VolumeProbe {
    bool reachable = false;
    std::uint64_t serial = 0;
};

VolumeProbe probeVolume(const std::string& root, const StorageDevice::VolumeIdentityProbe& identify)
{
    fs::path path;
    try {
        path = VRA::Internal::PathFromUtf8(root);
    } catch (const std::exception&) {
        return {};
    }
    for (;;) {
        if (path.empty()) {
            return {};
        }
        std::error_code error;
        if (!isMissing(fs::status(path, error)) && !error) {
            break;
        }
        path = path.has_relative_path() ? path.parent_path() : fs::path();
    }
    const std::optional<std::uint64_t> serial = identify ? identify(path) : deviceNumber(path);
    return serial ? VolumeProbe{true, *serial} : VolumeProbe{};
}

void validatePlayer(PlayerIndex player)
{
    const auto value = static_cast<std::int32_t>(player);
    if ((value < 0 || value > 3) && value != noPlayerValue) {
        throw System::ArgumentOutOfRangeException(std::string("player"));
    }
}

void validateSize(int sizeInBytes)
{
    if (sizeInBytes < 0) {
        throw System::ArgumentOutOfRangeException(std::string("sizeInBytes"));
    }
}

std::optional<PlayerIndex> playerOrNone(PlayerIndex player)
{
    return static_cast<std::int32_t>(player) == noPlayerValue ? std::nullopt : std::optional<PlayerIndex>(player);
}

std::unique_ptr<System::IAsyncResult> completeAtOnce(
    std::unique_ptr<System::IAsyncResult> result, const StorageDevice::AsyncCallback& callback)
{
    if (callback) {
        callback(result.get());
    }
    return result;
}

template <typename Result>
Result& unendedResult(System::IAsyncResult* result)
{
    auto* typed = dynamic_cast<Result*>(result);
    if (typed == nullptr) {
        throw System::ArgumentNullException("result");
    }
    if (typed->getIsEndedProperty()) {
        throw System::InvalidOperationException(secondEndMessage);
    }
    typed->MarkEnded();
    return *typed;
}

}  // namespace

constinit System::EventHandler<System::EventArgs> StorageDevice::DeviceChanged;
// Not constinit: clang 14 cannot constant-initialise a libstdc++ string. They
// are defined before volumePollInstalled_, so they are ready when it runs.
std::string StorageDevice::appName_;
std::string StorageDevice::storageRoot_;
constinit std::atomic<bool> StorageDevice::storageRootInitialized_ = false;
bool StorageDevice::volumePollInstalled_ = StorageDevice::InstallVolumePoll();

StorageDevice::StorageDevice(std::optional<PlayerIndex> player)
    : player_(player)
{
}

void StorageDevice::SetAppNameEXT(const std::string& name)
{
    static const ResolverLifetime lifetime;
    {
        const std::lock_guard lock(StorageRootMutex());
        appName_ = name;
        storageRootInitialized_ = false;
        storageRoot_.clear();
    }
    Quillrun::Storage::StoragePaths::SetIsolatedStorageRootResolver(
        [] { return VRA::Internal::PathFromUtf8(EnsureStorageRoot()) / ".vra_isolated_storage"; });
}

std::string StorageDevice::GetStorageRootEXT()
{
    return EnsureStorageRoot();
}

std::string StorageDevice::ResolveStorageRoot()
{
    std::string appName;
    {
        const std::lock_guard lock(StorageRootMutex());
        if (storageRootInitialized_) {
            return storageRoot_;
        }
        appName = appName_.empty() ? "game" : appName_;
    }
    const fs::path application = VRA::Internal::PathFromUtf8(appName);
    fs::path root;
    if (const auto dataHome = System::detail::NonEmptyEnvironmentVariable("XDG_DATA_HOME")) {
        root = VRA::Internal::PathFromUtf8(*dataHome) / application;
    } else if (const auto localAppData = System::detail::NonEmptyEnvironmentVariable("LOCALAPPDATA")) {
        root = VRA::Internal::PathFromUtf8(*localAppData) / application;
    } else if (const auto home = System::detail::NonEmptyEnvironmentVariable("HOME")) {
        root = VRA::Internal::PathFromUtf8(*home) / ".local" / "share" / application;
    } else {
        std::error_code error;
        const fs::path workingFolder = fs::current_path(error);
        if (error) {
            throw StorageDeviceNotConnectedException("No per-user data directory or working directory to store in.",
                std::make_exception_ptr(fs::filesystem_error("current_path", error)));
        }
        root = workingFolder / application;
    }
    return VRA::Internal::PathToGenericUtf8(root);
}

std::string StorageDevice::EnsureStorageRoot()
{
    {
        const std::lock_guard lock(StorageRootMutex());
        if (storageRootInitialized_) {
            return storageRoot_;
        }
    }
    const fs::path root = VRA::Internal::PathFromUtf8(ResolveStorageRoot());
    std::error_code error;
    fs::create_directories(root, error);
    if (error) {
        throw StorageDeviceNotConnectedException("Unable to create the storage directory.",
            std::make_exception_ptr(fs::filesystem_error("create_directories", root, error)));
    }
    PublishStorageRoot(VRA::Internal::PathToGenericUtf8(root));
    const std::lock_guard lock(StorageRootMutex());
    return storageRoot_;
}

void StorageDevice::PublishStorageRoot(std::string root)
{
    const std::lock_guard lock(StorageRootMutex());
    if (!storageRootInitialized_) {
        storageRoot_ = std::move(root);
        storageRootInitialized_ = true;
    }
}

std::unique_ptr<System::IAsyncResult> StorageDevice::BeginShowSelector(AsyncCallback callback, void* state)
{
    return completeAtOnce(std::make_unique<SelectorResult>(std::nullopt, state), callback);
}

std::unique_ptr<System::IAsyncResult> StorageDevice::BeginShowSelector(
    int sizeInBytes, int, AsyncCallback callback, void* state)
{
    validateSize(sizeInBytes);
    return BeginShowSelector(std::move(callback), state);
}

std::unique_ptr<System::IAsyncResult> StorageDevice::BeginShowSelector(
    PlayerIndex player, int sizeInBytes, int, AsyncCallback callback, void* state)
{
    validatePlayer(player);
    validateSize(sizeInBytes);
    return completeAtOnce(std::make_unique<SelectorResult>(playerOrNone(player), state), callback);
}

std::unique_ptr<System::IAsyncResult> StorageDevice::BeginShowSelector(
    PlayerIndex player, AsyncCallback callback, void* state)
{
    return BeginShowSelector(player, 0, 0, std::move(callback), state);
}

std::unique_ptr<StorageDevice> StorageDevice::EndShowSelector(System::IAsyncResult* result)
{
    const SelectorResult& selection = unendedResult<SelectorResult>(result);
    return std::make_unique<StorageDevice>(selection.getPlayerProperty());
}

std::unique_ptr<System::IAsyncResult> StorageDevice::BeginOpenContainer(
    const std::string& displayName, AsyncCallback callback, void* state)
{
    return completeAtOnce(std::make_unique<ContainerResult>(displayName, state, this, player_), callback);
}

std::unique_ptr<StorageContainer> StorageDevice::EndOpenContainer(System::IAsyncResult* result)
{
    const ContainerResult& opening = unendedResult<ContainerResult>(result);
    if (opening.getDeviceProperty() != this || opening.getDevicePlayerProperty() != player_) {
        throw System::ArgumentException(foreignResultMessage, "result");
    }
    if (opening.getDisplayNameProperty().empty()) {
        throw System::ArgumentNullException("", "You must pass in a non-null title name.");
    }
    const std::string root = ResolveStorageRoot();
    auto container =
        std::make_unique<StorageContainer>(this, opening.getDisplayNameProperty(), root, playerIndexOrNone());
    PublishStorageRoot(root);
    return container;
}

void StorageDevice::DeleteContainer(const std::string& titleName) const
{
    StorageContainer::DeleteContainer(ResolveStorageRoot(), titleName, playerIndexOrNone());
}

std::int64_t StorageDevice::getFreeSpaceProperty() const
{
    return static_cast<std::int64_t>(saveVolumeSpace().available);
}

std::int64_t StorageDevice::getTotalSpaceProperty() const
{
    return static_cast<std::int64_t>(saveVolumeSpace().capacity);
}

bool StorageDevice::getIsConnectedProperty() const
{
    try {
        return !nearestExistingForSpace(VRA::Internal::PathFromUtf8(EnsureStorageRoot())).empty();
    } catch (...) {
        return false;
    }
}

void StorageDevice::PollVolume()
{
    if (!storageRootInitialized_.load(std::memory_order_acquire)) {
        return;
    }
    std::string root;
    {
        const std::lock_guard lock(StorageRootMutex());
        if (!storageRootInitialized_) {
            return;
        }
        root = storageRoot_;
    }
    bool changed = false;
    {
        Polled& polled = PolledRecord();
        const std::lock_guard lock(polled.mutex);
        const VolumeProbe now = probeVolume(root, polled.probe);
        if (polled.holdsProbe && polled.root == root) {
            changed = now.reachable != polled.reachable || (now.reachable && now.serial != polled.serial);
        } else {
            polled.root = root;
            polled.holdsProbe = true;
        }
        polled.reachable = now.reachable;
        polled.serial = now.serial;
    }
    if (changed) {
        DeviceChanged.Raise(nullptr, System::EventArgs::Empty);
    }
}

bool StorageDevice::InstallVolumePoll()
{
    VRA::Internal::FrameworkNotifications::StorageDevices = &StorageDevice::PollVolume;
    return true;
}

void StorageDevice::SetVolumeIdentityProbeForTesting(VolumeIdentityProbe probe)
{
    Polled& polled = PolledRecord();
    const std::lock_guard lock(polled.mutex);
    polled.probe = std::move(probe);
}

int StorageDevice::playerIndexOrNone() const
{
    return player_ ? static_cast<int>(*player_) : -1;
}

}  // namespace Microsoft::Xna::Framework::Storage
