#pragma once

#include "framework/platform/IPlatformInputDevices.h"

namespace VRA::Platform::Sdl3 {

class Sdl3InputDevices final : public IPlatformInputDevices {
public:
    std::vector<InputDeviceInfo> GetDevices(InputDeviceKind kind) const override;
    bool HasDevice(InputDeviceKind kind) const override;
};

}  // namespace VRA::Platform::Sdl3
