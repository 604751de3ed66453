#include "framework/audio/FrameworkDispatcher.h"

#include "framework/audio/FrameworkUpdates.h"
#include "framework/platform/FrameworkNotifications.h"

namespace Microsoft::Xna::Framework {

void FrameworkDispatcher::Update()
{
    using VRA::Internal::FrameworkNotifications;
    using VRA::Internal::FrameworkUpdates;
    FrameworkUpdates::MarkUpdateCalled();
    FrameworkUpdates::RunInstalled();
    if (FrameworkNotifications::StorageDevices != nullptr) {
        FrameworkNotifications::StorageDevices();
    }
    // The touch panel installs this hook itself; it updates only while a
    // touch device exists.
    if (FrameworkNotifications::TouchPanels != nullptr) {
        FrameworkNotifications::TouchPanels();
    }
}

}  // namespace Microsoft::Xna::Framework
