#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
}

namespace OmbrixDravlin::Game {

// The first lines of a game GLSL text for a shader dialect: 1 desktop core
// profile, 2 OpenGL ES; empty for a renderer without GLSL.
std::string GlslPreamble(int dialect);
// The same for the dialect of the device's renderer.
std::string GlslPreamble(const Microsoft::Xna::Framework::Graphics::GraphicsDevice& device);

} // namespace OmbrixDravlin::Game
