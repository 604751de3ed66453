#pragma once

#include "framework/platform/IPlatformSensors.h"
#include "framework/platform/KeyboardSnapshot.h"

namespace VRA::Platform {

class IPlatform;

// The arrow keys tilt an emulated accelerometer: one held key tilts it by 45
// degrees. While on, it replaces the platform's accelerometer; process-wide.
class KeyboardAccelerometer {
public:
    KeyboardAccelerometer() = delete;

    static bool IsEnabled();
    // Throws InvalidOperationException while the emulated sensor is started or a session is open.
    static void SetEnabled(bool value);
    static IPlatformSensors* GetSensors();
    // The emulation for the accelerometer while it is on, else the platform's sensors (may be null).
    static IPlatformSensors* Resolve(IPlatform& platform, SensorKind kind);
    // Once per frame; delivers the new reading to every open session on this thread.
    static void Update(const KeyboardSnapshot& keyboard, bool allowed);
};

}  // namespace VRA::Platform
