#pragma once

#include "framework/audio/IAudioRecordingDeviceProvider.h"

namespace VRA::Internal::Audio {

// The process-wide recording-device provider, made on the first call (once,
// whichever thread gets there first) and destroyed at exit.
VRA::Audio::Platform::IAudioRecordingDeviceProvider* RecordingProvider();

}  // namespace VRA::Internal::Audio
