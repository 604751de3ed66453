#include "framework/audio/NoMicrophoneConnectedException.h"

#include <utility>

namespace Microsoft::Xna::Framework::Audio {

NoMicrophoneConnectedException::NoMicrophoneConnectedException()
    : Exception("Exception of type 'Microsoft.Xna.Framework.Audio.NoMicrophoneConnectedException' was thrown.")
{
}

NoMicrophoneConnectedException::NoMicrophoneConnectedException(const std::string& message) : Exception(message)
{
}

NoMicrophoneConnectedException::NoMicrophoneConnectedException(const std::string& message, std::exception_ptr inner)
    : Exception(message, std::move(inner))
{
}

}  // namespace Microsoft::Xna::Framework::Audio
