#include "framework/audio/FrameworkDispatcher.h"

#include "framework/platform/FrameworkNotifications.h"

#include <atomic>

namespace Microsoft::Xna::Framework {

namespace {

std::atomic<std::uint64_t>& UpdateCount()
{
    static std::atomic<std::uint64_t> count{0};
    return count;
}

}  // namespace

// No sound or media services exist yet: a pass counts itself and runs the
// per-frame hooks of the layers below.
void FrameworkDispatcher::Update()
{
    UpdateCount().fetch_add(1, std::memory_order_relaxed);
    using VRA::Internal::FrameworkNotifications;
    if (FrameworkNotifications::StorageDevices != nullptr) {
        FrameworkNotifications::StorageDevices();
    }
    if (FrameworkNotifications::TouchPanels != nullptr) {
        FrameworkNotifications::TouchPanels();
    }
}

std::uint64_t FrameworkDispatcher::GetUpdateCountEXT()
{
    return UpdateCount().load(std::memory_order_relaxed);
}

}  // namespace Microsoft::Xna::Framework
