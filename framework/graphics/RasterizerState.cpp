#include "framework/graphics/RasterizerState.h"

namespace Microsoft::Xna::Framework::Graphics {

const RasterizerState RasterizerState::CullClockwise("RasterizerState.CullClockwise", CullMode::CullClockwiseFace);
const RasterizerState RasterizerState::CullCounterClockwise(
    "RasterizerState.CullCounterClockwise", CullMode::CullCounterClockwiseFace);
const RasterizerState RasterizerState::CullNone("RasterizerState.CullNone", CullMode::None);

namespace {

RasterizerStateSettings StockSettings(Graphics::CullMode mode)
{
    RasterizerStateSettings settings;
    settings.CullMode = mode;
    return settings;
}

}  // namespace

RasterizerState::RasterizerState() = default;

RasterizerState::RasterizerState(const std::string& name, Graphics::CullMode mode)
    : GraphicsStateObject(name, StockSettings(mode))
{
}

}  // namespace Microsoft::Xna::Framework::Graphics
