#pragma once

#include <string>
#include <string_view>

// GLSL texts of the screen passes, without the dialect's preamble. The one
// vertex text serves every pass: it places the sprite batch's quad.
namespace OmbrixDravlin::Game::PostProcessProgramTexts {

extern const std::string_view Vertex;
std::string BrightPassFragment();
// Five fetches along uStep cover a nine-texel kernel through bilinear taps.
std::string BlurFragment();
std::string CompositeFragment();
std::string FxaaFragment();

} // namespace OmbrixDravlin::Game::PostProcessProgramTexts
