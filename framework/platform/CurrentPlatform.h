#pragma once

#include "framework/platform/IPlatform.h"
#include "framework/platform/PlatformSubsystem.h"

#include <exception>
#include <functional>

namespace VRA::Platform {

// The effective platform: the installed one, else a default one made on first use.
// Never null.
IPlatform* GetCurrentPlatform();

// Installs `platform` (may be null) without taking ownership; pins move with it.
void SetCurrentPlatform(IPlatform* platform);

// True when a platform is installed or the default one exists; never creates one.
bool HasCurrentPlatform();

// Releases every pin, uninstalls, and destroys the default platform.
void ResetCurrentPlatform();

namespace Detail {

// Makes `owner` hold one acquisition of `subsystem` on the current platform.
void PinCurrentPlatformSubsystem(const void* owner, PlatformSubsystem subsystem);

// Drops the acquisition `owner` holds, if any; never creates a platform.
void UnpinCurrentPlatformSubsystem(const void* owner);

// Called when a pin cannot follow a platform switch and is dropped; the default
// handler writes one line to the standard error stream. An empty handler restores it.
using PinTransferFailureHandler =
    std::function<void(const void* owner, PlatformSubsystem subsystem, std::exception_ptr error)>;
void SetPinTransferFailureHandler(PinTransferFailureHandler handler);

}  // namespace Detail

}  // namespace VRA::Platform
