#pragma once

#include "framework/audio/MixerFormat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VRA::Audio::Mix {
class Mixer;
}

namespace VRA::Internal::Audio {

class MixerBufferCallback;
using MIX_Mixer = VRA::Audio::Mix::Mixer;

// The one process-wide mixer and the device that pulls it. Created on first
// use; a failed creation throws std::runtime_error and leaves nothing behind.
MIX_Mixer* GetMixer();
MIX_Mixer* EnsureMixer();
bool TryEnsureMixer();
// Raises the generation first: every handle made before is dead from then on.
void DestroyMixer();

std::string GetMixerError();
std::uint64_t GetMixerGeneration();
std::uint64_t GetMixerEngineGeneration();
std::uint64_t GetMixerGeneratedByteCount();
bool HasMixerOutputError();
float GetMixerMasterGain();
void SetMixerMasterGain(float gain);
int GetMixerSampleRate();

using MixerPostMixFunction = void (*)(void* userData, int channels, float* samples, int sampleCount);
void InitializeMixerPostMixDispatcher(MIX_Mixer* mixer);
bool SetMixerPostMixCallback(MixerPostMixFunction callback, void* userData);

void BeginMixerEngineShutdown();
void EndMixerEngineShutdown();
bool IsMixerEngineShuttingDown();

// Called by the buffer callback: counts delivered bytes and failed pulls.
void AddMixerGeneratedBytes(std::uint64_t bytes);
void SetMixerOutputError();

void SetMixerSpecOverrideForTests(const MixerFormat& format);
void ClearMixerSpecOverrideForTests();
std::shared_ptr<MixerBufferCallback> GetMixerBufferCallbackForTests();
// Stops the device so that a test alone pulls the mixer.
void StopMixerDeviceForTests();

}  // namespace VRA::Internal::Audio
