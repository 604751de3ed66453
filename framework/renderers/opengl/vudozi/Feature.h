#pragma once

#include <cstdint>

namespace vudozi {

// What a device's context can do, as detected from its version and extensions.
enum class Feature : std::int32_t {
    VertexArrayObject = 0,
    Shader = 1,
    Program = 2,
    Buffer = 3,
    BasicRendering = 4,
    DebugOutput = 5,
    ComputeShader = 6,
    GeometryShader = 7,
    TessellationShader = 8,
    Texture3D = 9,
    FloatTexture = 10,
    RgTexture = 11,
    SamplerObject = 12,
    Instancing = 13,
    UniformBuffer = 14,
    FramebufferObject = 15,
    Reserved16 = 16,
    Reserved17 = 17,
    Reserved18 = 18,
    DirectStateAccess = 19,
    Reserved20 = 20,
    CompressedTexture = 21,
    AnisotropicFiltering = 22,
    PolygonMode = 23,
    DepthClamp = 24,
    TimerQuery = 25,
};

}  // namespace vudozi
