#include "framework/audio/MixerLock.h"

#include "framework/audio/MixerEngine.h"
#include "framework/audio/mixer/Mixer.h"

namespace VRA::Internal::Audio {

MixerLock::MixerLock() : mixer_(GetMixer())
{
    mixer_->lock();
}

MixerLock::~MixerLock()
{
    if (mixer_ != nullptr) {
        mixer_->unlock();
    }
}

}  // namespace VRA::Internal::Audio
