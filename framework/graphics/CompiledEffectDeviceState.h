#pragma once

namespace Microsoft::Xna::Framework::Graphics {
class BlendState;
class DepthStencilState;
class RasterizerState;
class SamplerStateCollection;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Renderers {

// The device's current states for a pass to start from. Nothing is owned; a
// null pointer stands for a default-constructed state.
struct CompiledEffectDeviceState {
    const Microsoft::Xna::Framework::Graphics::BlendState* blendState = nullptr;
    const Microsoft::Xna::Framework::Graphics::DepthStencilState* depthStencilState = nullptr;
    const Microsoft::Xna::Framework::Graphics::RasterizerState* rasterizerState = nullptr;
    const Microsoft::Xna::Framework::Graphics::SamplerStateCollection* samplerStates = nullptr;
    const Microsoft::Xna::Framework::Graphics::SamplerStateCollection* vertexSamplerStates = nullptr;
};

}  // namespace VRA::Internal::Renderers
