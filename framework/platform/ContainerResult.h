#pragma once

#include "framework/platform/CompletedAsyncResult.h"
#include "framework/platform/PlayerIndex.h"

#include <optional>
#include <string>
#include <utility>

namespace Microsoft::Xna::Framework::Storage {

class StorageDevice;

// A container opening, done at once. It remembers the device and the device's
// player at the time of Begin, so that End can refuse a result from another
// device.
class ContainerResult : public CompletedAsyncResult {
public:
    ContainerResult(
        std::string displayName, void* state, const StorageDevice* device, std::optional<PlayerIndex> devicePlayer)
        : CompletedAsyncResult(state)
        , displayName_(std::move(displayName))
        , device_(device)
        , devicePlayer_(devicePlayer)
    {
    }

    const std::string& getDisplayNameProperty() const { return displayName_; }
    const StorageDevice* getDeviceProperty() const { return device_; }
    const std::optional<PlayerIndex>& getDevicePlayerProperty() const { return devicePlayer_; }

private:
    std::string displayName_;
    const StorageDevice* device_;
    std::optional<PlayerIndex> devicePlayer_;
};

}  // namespace Microsoft::Xna::Framework::Storage
