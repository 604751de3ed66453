#pragma once

#include "runtime/Exception.h"

#include <exception>
#include <string>

namespace Microsoft::Xna::Framework::Audio {

// No recording device stands behind a microphone any more, or none ever did.
class NoMicrophoneConnectedException : public System::Exception {
public:
    NoMicrophoneConnectedException();
    explicit NoMicrophoneConnectedException(const std::string& message);
    NoMicrophoneConnectedException(const std::string& message, std::exception_ptr inner);
};

}  // namespace Microsoft::Xna::Framework::Audio
