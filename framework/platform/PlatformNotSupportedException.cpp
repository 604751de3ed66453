#include "framework/platform/PlatformNotSupportedException.h"

namespace VRA::Platform {

PlatformNotSupportedException::PlatformNotSupportedException(
    PlatformCapability capability, const std::string& subject)
    : PlatformException("VRA::Platform: " + subject + " does not support " + ToString(capability),
          ToString(capability), 0),
      capability_(capability)
{
}

PlatformCapability PlatformNotSupportedException::GetCapability() const
{
    return capability_;
}

}  // namespace VRA::Platform
