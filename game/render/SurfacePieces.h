#pragma once

#include <string_view>

// GLSL pieces of the water and lava shaders, joined like the scene pieces.
namespace OmbrixDravlin::Game::SurfacePieces {

extern const std::string_view SurfaceVertex;
// Hash and Noise, ahead of the prelude in every surface text and of the wave functions anywhere.
extern const std::string_view ValueNoise;
// Light, fog and lava heat shared by all four fragment texts.
extern const std::string_view SurfaceFragmentPrelude;
// The sky picture of Ultra's pair and the linear/display conversions.
extern const std::string_view Environment;
extern const std::string_view WaveFunctions;
// The water colour per atlas tile and the view of the waved surface.
extern const std::string_view WaterBody;
extern const std::string_view StandardWaterMain;
extern const std::string_view StandardLavaMain;
extern const std::string_view UltraWaterMain;
extern const std::string_view UltraLavaMain;

} // namespace OmbrixDravlin::Game::SurfacePieces
