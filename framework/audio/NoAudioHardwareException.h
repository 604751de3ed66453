#pragma once

#include "runtime/ExternalException.h"

#include <string>

namespace Microsoft::Xna::Framework::Audio {

// The mixer could not be started; carries the mixer's failure text.
class NoAudioHardwareException : public System::Runtime::InteropServices::ExternalException {
public:
    explicit NoAudioHardwareException(const std::string& message);
};

}  // namespace Microsoft::Xna::Framework::Audio
