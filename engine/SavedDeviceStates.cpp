#include "engine/SavedDeviceStates.h"

namespace VraEngine::Graphics {

SavedDeviceStates::SavedDeviceStates(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device)
    : device_(device)
    , blend_(device.getBlendStateProperty())
    , depth_(device.getDepthStencilStateProperty())
    , rasterizer_(device.getRasterizerStateProperty())
{
}

SavedDeviceStates::~SavedDeviceStates()
{
    device_.setBlendStateProperty(blend_);
    device_.setDepthStencilStateProperty(depth_);
    device_.setRasterizerStateProperty(rasterizer_);
}

}  // namespace VraEngine::Graphics
