#include "engine/SavedDeviceStates.h"

namespace VraEngine::Graphics {

SavedDeviceStates::SavedDeviceStates(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, int samplerCount)
    : device_(device)
    , blend_(device.getBlendStateProperty())
    , depth_(device.getDepthStencilStateProperty())
    , rasterizer_(device.getRasterizerStateProperty())
{
    for (int unit = 0; unit < samplerCount; ++unit)
        samplers_.push_back(device.getSamplerStatesProperty()[unit]);
}

SavedDeviceStates::~SavedDeviceStates()
{
    device_.setBlendStateProperty(blend_);
    device_.setDepthStencilStateProperty(depth_);
    device_.setRasterizerStateProperty(rasterizer_);
    for (std::size_t unit = 0; unit < samplers_.size(); ++unit)
        device_.getSamplerStatesProperty()(static_cast<int>(unit), samplers_[unit]);
}

}  // namespace VraEngine::Graphics
