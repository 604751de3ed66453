#pragma once

#include "framework/platform/InputDeviceInfo.h"

#include <vector>

namespace VRA::Platform {

class IPlatformInputDevices {
public:
    virtual ~IPlatformInputDevices() = default;

    virtual std::vector<InputDeviceInfo> GetDevices(InputDeviceKind kind) const = 0;
    virtual bool HasDevice(InputDeviceKind kind) const = 0;
};

}  // namespace VRA::Platform
