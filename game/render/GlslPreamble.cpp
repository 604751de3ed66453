#include "game/render/GlslPreamble.h"

#include "framework/graphics/GraphicsDevice.h"

namespace OmbrixDravlin::Game {

std::string GlslPreamble(int dialect)
{
    switch (dialect) {
    case 1:
        return "#version 330 core\n";
    case 2:
        return "#version 300 es\nprecision highp float;\n";
    default:
        return {};
    }
}

std::string GlslPreamble(const Microsoft::Xna::Framework::Graphics::GraphicsDevice& device)
{
    return GlslPreamble(device.GetShaderDialectEXT());
}

} // namespace OmbrixDravlin::Game
