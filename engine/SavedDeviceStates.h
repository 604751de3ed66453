#pragma once

#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/SamplerState.h"

#include <vector>

namespace VraEngine::Graphics {

// Puts the device's blend, depth-stencil and rasterizer states, and its first
// `samplerCount` sampler states, back as they were when it was made, also when
// a draw in between throws.
class SavedDeviceStates {
public:
    explicit SavedDeviceStates(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, int samplerCount = 0);
    SavedDeviceStates(const SavedDeviceStates&) = delete;
    SavedDeviceStates& operator=(const SavedDeviceStates&) = delete;
    ~SavedDeviceStates();

private:
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device_;
    const Microsoft::Xna::Framework::Graphics::BlendState blend_;
    const Microsoft::Xna::Framework::Graphics::DepthStencilState depth_;
    const Microsoft::Xna::Framework::Graphics::RasterizerState rasterizer_;
    std::vector<Microsoft::Xna::Framework::Graphics::SamplerState> samplers_;
};

}  // namespace VraEngine::Graphics
