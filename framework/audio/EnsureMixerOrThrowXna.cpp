#include "framework/audio/EnsureMixerOrThrowXna.h"

#include "framework/audio/MixerEngine.h"
#include "framework/audio/NoAudioHardwareException.h"

#include <exception>

namespace VRA::Internal::Audio {

void EnsureMixerOrThrowXna()
{
    try {
        EnsureMixer();
    } catch (const std::exception& error) {
        throw Microsoft::Xna::Framework::Audio::NoAudioHardwareException(error.what());
    }
}

}  // namespace VRA::Internal::Audio
