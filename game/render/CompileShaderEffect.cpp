#include "game/render/CompileShaderEffect.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ShaderEffect.h"
#include "game/render/GlslPreamble.h"

#include <cstdio>
#include <exception>

namespace OmbrixDravlin::Game {

namespace {

void WriteEffectsLine(const std::string& text)
{
    std::printf("OmbrixDravlinVRA: 3D effects: %s\n", text.c_str());
    std::fflush(stdout);
}

} // namespace

std::unique_ptr<Microsoft::Xna::Framework::Graphics::ShaderEffect> CompileShaderEffect(
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const char* name, const std::string& vertexSource,
    const std::string& fragmentSource)
{
    using Microsoft::Xna::Framework::Graphics::ShaderEffect;
    const std::string preamble = GlslPreamble(device);
    if (preamble.empty()) {
        WriteEffectsLine(std::string("no GLSL on this renderer, ") + name + " left out.");
        return nullptr;
    }
    try {
        // Invariant positions keep depth equal between programs that draw the same faces.
        auto effect = std::make_unique<ShaderEffect>(
            device, preamble + "invariant gl_Position;\n" + vertexSource, preamble + fragmentSource);
        if (!effect->IsEffectValid()) {
            WriteEffectsLine(std::string(name) + " did not compile: " + effect->GetCompileErrorEXT());
            return nullptr;
        }
        return effect;
    } catch (const std::exception& error) {
        WriteEffectsLine(std::string(name) + " failed: " + error.what());
        return nullptr;
    }
}

std::unique_ptr<Microsoft::Xna::Framework::Graphics::ShaderEffect> CompileShaderEffect(
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const char* name, const SceneProgramText& text)
{
    return CompileShaderEffect(device, name, text.vertex, text.fragment);
}

} // namespace OmbrixDravlin::Game
