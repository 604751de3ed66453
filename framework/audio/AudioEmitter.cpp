#include "framework/audio/AudioEmitter.h"

#include "runtime/ArgumentOutOfRangeException.h"

namespace Microsoft::Xna::Framework::Audio {

void AudioEmitter::setDopplerScaleProperty(float value)
{
    if (value < 0.0f) {
        throw System::ArgumentOutOfRangeException(
            "value", "The doppler scale of an audio emitter must be greater than or equal to zero.");
    }
    dopplerScale_ = value;
}

}  // namespace Microsoft::Xna::Framework::Audio
