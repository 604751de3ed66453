#pragma once

namespace VRA::Internal {

// Per-frame hooks that lower layers install for the framework's dispatcher to
// call. Constant-initialised, so installers may run during static
// initialisation in any order.
struct FrameworkNotifications {
    using Notification = void (*)();

    // Probes the save volume; empty until the storage layer installs it.
    static inline Notification StorageDevices = nullptr;
    // Ages the touches while a touch device exists; installed when the touch panel is first used.
    static inline Notification TouchPanels = nullptr;
};

}  // namespace VRA::Internal
