#pragma once

#include "framework/audio/ReverbParameterMap.h"

#include <cstdint>
#include <vector>

namespace VRA::Internal::Audio {

// XACT-style wet buses: tracks send a mono share of their sound to one bus,
// whose reverb output is added to the mix. Handles are never reused; 0 is none.
constexpr int MaxReverbBuses = 32;

// Throws std::runtime_error when the mixer cannot be made, a parameter is
// invalid, the mixer rate is unsupported, or no slot or handle is left.
std::uint64_t CreateReverbBus(const ReverbParameters& parameters);
// Throws std::runtime_error "XACT: stale wet bus" for a handle no bus has.
void UpdateReverbBus(std::uint64_t handle, const ReverbParameters& parameters);
// Unknown handles are ignored.
void ReleaseReverbBus(std::uint64_t handle);
// Mixer teardown only: the device no longer pulls.
void ClearReverbBuses();

// Audio thread, mixer locked: adds a stereo block's mono down-mix to the bus.
void AccumulateReverb(std::uint64_t handle, float sendGain, const float* samples, int channels, int sampleCount);
// Audio thread, mixer locked: runs every bus and adds its output to the first
// two channels, then empties the bus's input.
void MixReverbReturns(float* samples, int channels, int sampleCount, float gain);

// The handle in each slot, 0 for an empty one.
std::vector<std::uint64_t> GetReverbBusHandlesForTests();
void SetNextReverbBusHandleForTests(std::uint64_t next);

}  // namespace VRA::Internal::Audio
