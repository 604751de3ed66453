#pragma once

namespace VRA::Internal {

// Per-frame hooks that lower layers install for the framework's dispatcher to
// call. Constant-initialised, so installers may run during static
// initialisation in any order.
struct FrameworkNotifications {
    using Notification = void (*)();

    // Probes the save volume; empty until the storage layer installs it.
    static inline Notification StorageDevices = nullptr;
};

}  // namespace VRA::Internal
