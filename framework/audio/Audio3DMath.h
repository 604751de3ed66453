#pragma once

#include "framework/audio/AudioEmitter.h"
#include "framework/audio/AudioListener.h"
#include "framework/math/Vector3.h"

#include <vector>

namespace VRA::Internal::Audio {

// The global scales of SoundEffect.
struct Audio3DScales {
    float distanceScale = 1.0f;
    float dopplerScale = 1.0f;
    float speedOfSound = 343.5f;
};

// What positioning gives a voice: a gain, a pan (-1..1) and a factor on its
// frequency ratio.
struct Audio3DValues {
    float gain = 1.0f;
    float pan = 0.0f;
    float dopplerFactor = 1.0f;
};

using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Audio::AudioEmitter;
using Microsoft::Xna::Framework::Audio::AudioListener;

// The unit right vector of a listener; Vector3::Right when forward and up are parallel.
Vector3 CalculateListenerRight(const Vector3& forward, const Vector3& up);
float CalculatePan(float lateral, float range);
Audio3DValues Calculate3D(const AudioListener& listener, const AudioEmitter& emitter, const Audio3DScales& scales);

// The listener nearest to the emitter, the first of equals; throws the
// argument exceptions of Apply3D for a null, negative or empty list.
const AudioListener& SelectNearestListener(const AudioListener* listeners, int listenerCount,
                                           const AudioEmitter& emitter);
const AudioListener& SelectNearestListener(const std::vector<AudioListener>& listeners, const AudioEmitter& emitter);

}  // namespace VRA::Internal::Audio
