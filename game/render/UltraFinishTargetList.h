#pragma once

#include "game/render/UltraTargetDescription.h"

#include <vector>

namespace OmbrixDravlin::Game {

inline constexpr int kUltraLuminanceLevels = 4;
inline constexpr int kUltraGlowLevels = 6;

// Every target of the finishing pass for an internal size of width × height
// (each clamped to at least 1), in the order they are made.
std::vector<UltraTargetDescription> UltraFinishTargetList(int width, int height);

// Glow level k (1 to 6) halves the full size k times, never below 1.
int UltraGlowSide(int fullSide, int level);

// The volumetric fog runs at half size; tiny screens get one texel.
int UltraFogSide(int fullSide);

} // namespace OmbrixDravlin::Game
