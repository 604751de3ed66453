#pragma once

#include "framework/audio/mixer/MixAudioFormat.h"

namespace VRA::Audio::Mix {

class Mixer;
class Track;

// Every callback runs on the thread that generates, with the mixer locked.
using TrackStoppedCallback = void (*)(void* userdata, Track* track);
// The track's processed float samples in the mixer's channel layout, before
// they are mixed; the callback may change them in place.
using TrackMixCallback = void (*)(void* userdata, Track* track, const MixAudioFormat* audioFormat, float* samples, int sampleCount);
// The whole mix after the master gain, before conversion to the output format.
using PostMixCallback = void (*)(void* userdata, Mixer* mixer, const MixAudioFormat* audioFormat, float* samples, int sampleCount);
using TrackContextCleanup = void (*)(void* context);

}  // namespace VRA::Audio::Mix
