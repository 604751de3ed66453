#pragma once

#include <string>

// Fragment texts of the Ultra finishing passes, without the dialect's
// preamble. The vertex text and the edge smoothing are the screen pass's.
// Every pass filters in the shader, so the device samplers stay on point
// sampling; texelFetch and gl_FragCoord name the same texel.
namespace OmbrixDravlin::Game::UltraFinishProgramTexts {

std::string LuminanceFragment();
std::string ReductionFragment();
std::string AdaptationFragment();
std::string BrightFragment();
std::string DownFragment();
std::string UpFragment();
std::string TonemapFragment();
// The screen-space passes read the geometry target: view normal, depth, reflection weight.
std::string OcclusionFragment();
std::string OcclusionBlurFragment();
std::string ReflectionFragment();
std::string FogFragment();
std::string TemporalFragment();
std::string LensFragment();

} // namespace OmbrixDravlin::Game::UltraFinishProgramTexts
