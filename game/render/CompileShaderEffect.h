#pragma once

#include "game/render/SceneProgramText.h"

#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class ShaderEffect;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

// The one road from a game GLSL text pair (no version line of its own) to a
// program: the device's preamble goes in front of both. Any failure writes
// one line naming the shader to standard output and gives null; nothing is
// thrown.
std::unique_ptr<Microsoft::Xna::Framework::Graphics::ShaderEffect> CompileShaderEffect(
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const char* name, const std::string& vertexSource,
    const std::string& fragmentSource);
std::unique_ptr<Microsoft::Xna::Framework::Graphics::ShaderEffect> CompileShaderEffect(
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const char* name, const SceneProgramText& text);

} // namespace OmbrixDravlin::Game
