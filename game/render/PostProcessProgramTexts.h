#pragma once

#include <string_view>

// GLSL texts of the screen passes, without the dialect's preamble. The one
// vertex text serves every pass: it places the sprite batch's quad.
namespace OmbrixDravlin::Game::PostProcessProgramTexts {

extern const std::string_view Vertex;
extern const std::string_view BrightPassFragment;
// Five fetches along uStep cover a nine-texel kernel through bilinear taps.
extern const std::string_view BlurFragment;
extern const std::string_view CompositeFragment;
extern const std::string_view FxaaFragment;

} // namespace OmbrixDravlin::Game::PostProcessProgramTexts
