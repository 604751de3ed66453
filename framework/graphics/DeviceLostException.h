#pragma once

#include "runtime/InvalidOperationException.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// The device cannot draw at the moment; reset it again later.
class DeviceLostException : public System::InvalidOperationException {
public:
    explicit DeviceLostException(const std::string& message) : System::InvalidOperationException(message) {}
};

}  // namespace Microsoft::Xna::Framework::Graphics
