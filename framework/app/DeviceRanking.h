#pragma once

#include "framework/app/GraphicsDeviceInformation.h"
#include "framework/graphics/SurfaceFormat.h"

#include <cstdint>
#include <vector>

namespace VRA::Internal {

// What the graphics device manager prefers, as far as ranking is concerned.
struct DeviceRankingPreferences {
    bool isFullScreen = false;
    Microsoft::Xna::Framework::Graphics::SurfaceFormat backBufferFormat =
        Microsoft::Xna::Framework::Graphics::SurfaceFormat::Color;
    std::int32_t backBufferWidth = 800;
    std::int32_t backBufferHeight = 480;
};

// Negative when `a` is the better device. May throw OverflowException.
int compareDevices(const DeviceRankingPreferences& preferences,
                   const Microsoft::Xna::Framework::GraphicsDeviceInformation& a,
                   const Microsoft::Xna::Framework::GraphicsDeviceInformation& b);

// Quicksort with a median-of-three pivot, best first; not stable. Throws
// IndexOutOfRangeException when the comparison contradicts itself.
void sortDevices(const DeviceRankingPreferences& preferences,
                 std::vector<Microsoft::Xna::Framework::GraphicsDeviceInformation>& list, std::int64_t left,
                 std::int64_t right);

// Sorts best first; comparison failures become ArgumentException or
// InvalidOperationException.
void rankDevices(const DeviceRankingPreferences& preferences,
                 std::vector<Microsoft::Xna::Framework::GraphicsDeviceInformation>& candidates);

}  // namespace VRA::Internal
