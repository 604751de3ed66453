#pragma once

#include "framework/graphics/VertexDeclaration.h"

#include <cstdint>
#include <span>

namespace VRA::Internal::Renderers::VudoZI {

// What a line-loop route needs to know of one draw besides its geometry: the
// renderer's fixed-function state and bound target at the time of the draw.
struct WireframeRouteState {
    bool wireframeRequested = false;
    std::int32_t nativeWireframeApi = 0;
    std::int32_t cullMode = 0;
    bool scissorEnable = false;
    bool depthEnable = false;
    bool stencilEnable = false;
    float depthBias = 0.0f;
    float slopeScaleDepthBias = 0.0f;
    std::int32_t backBufferSamples = 1;
    bool backBufferBound = true;
};

// The bound vertex buffer as the routes read it: its layout, its vertex
// count and its CPU copy.
struct WireframeVertexSource {
    const Microsoft::Xna::Framework::Graphics::VertexDeclaration* declaration = nullptr;
    std::int32_t vertexCount = 0;
    std::span<const std::uint8_t> data;
};

// The bound index buffer as the indexed route reads it.
struct WireframeIndexSource {
    bool thirtyTwoBit = false;
    std::int32_t indexCount = 0;
    std::span<const std::uint8_t> data;
};

}  // namespace VRA::Internal::Renderers::VudoZI
