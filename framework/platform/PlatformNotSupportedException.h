#pragma once

#include "framework/platform/PlatformCapability.h"
#include "framework/platform/PlatformException.h"

#include <string>

namespace VRA::Platform {

// Something (a platform, a clipboard, a renderer) lacks a capability altogether.
class PlatformNotSupportedException : public PlatformException {
public:
    PlatformNotSupportedException(PlatformCapability capability, const std::string& subject);

    PlatformCapability GetCapability() const;

private:
    PlatformCapability capability_;
};

}  // namespace VRA::Platform
