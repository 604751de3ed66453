#include "framework/audio/NoAudioHardwareException.h"

namespace Microsoft::Xna::Framework::Audio {

NoAudioHardwareException::NoAudioHardwareException(const std::string& message) : ExternalException(message)
{
    setHResultProperty(static_cast<int>(0x80004005));
}

}  // namespace Microsoft::Xna::Framework::Audio
