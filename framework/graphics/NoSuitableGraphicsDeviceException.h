#pragma once

#include "runtime/InvalidOperationException.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// No renderer can serve the device that was asked for.
class NoSuitableGraphicsDeviceException : public System::InvalidOperationException {
public:
    explicit NoSuitableGraphicsDeviceException(const std::string& message) : System::InvalidOperationException(message) {}
};

}  // namespace Microsoft::Xna::Framework::Graphics
