#pragma once

#include <string>

namespace OmbrixDravlin::Game {

// The first lines of a game GLSL text for a shader dialect: 1 desktop core
// profile, 2 OpenGL ES; empty for a renderer without GLSL.
std::string GlslPreamble(int dialect);

} // namespace OmbrixDravlin::Game
