#pragma once

#include "runtime/InvalidOperationException.h"

#include <exception>
#include <string>
#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

// No renderer can serve the device that was asked for.
class NoSuitableGraphicsDeviceException : public System::InvalidOperationException {
public:
    explicit NoSuitableGraphicsDeviceException(const std::string& message) : System::InvalidOperationException(message) {}
    NoSuitableGraphicsDeviceException(const std::string& message, std::exception_ptr inner)
        : System::InvalidOperationException(message, std::move(inner))
    {
    }
};

}  // namespace Microsoft::Xna::Framework::Graphics
