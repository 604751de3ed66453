#include "framework/graphics/DepthStencilState.h"

namespace Microsoft::Xna::Framework::Graphics {

const DepthStencilState DepthStencilState::Default("DepthStencilState.Default", true, true);
const DepthStencilState DepthStencilState::DepthRead("DepthStencilState.DepthRead", true, false);
const DepthStencilState DepthStencilState::None("DepthStencilState.None", false, false);

namespace {

DepthStencilStateSettings StockSettings(bool depthBufferEnable, bool depthBufferWriteEnable)
{
    DepthStencilStateSettings settings;
    settings.DepthBufferEnable = depthBufferEnable;
    settings.DepthBufferWriteEnable = depthBufferWriteEnable;
    return settings;
}

}  // namespace

DepthStencilState::DepthStencilState() = default;

DepthStencilState::DepthStencilState(const std::string& name, bool depthBufferEnable, bool depthBufferWriteEnable)
    : GraphicsStateObject(name, StockSettings(depthBufferEnable, depthBufferWriteEnable))
{
}

}  // namespace Microsoft::Xna::Framework::Graphics
