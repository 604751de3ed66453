#pragma once

namespace VRA::Internal::Audio {

// Starts the mixer; a failure surfaces as NoAudioHardwareException.
void EnsureMixerOrThrowXna();

}  // namespace VRA::Internal::Audio
