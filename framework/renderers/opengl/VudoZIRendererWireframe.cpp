#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "runtime/NotSupportedException.h"

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr const char* kWireframeRefusal
    = "VudoZI: FillMode::WireFrame is not supported by this GLES/WebGL context, so the triangle draw needs native "
      "polygon mode or the bounded stock line-loop route. This draw qualifies for neither. The context exposes "
      "neither GL_NV_polygon_mode nor WEBGL_polygon_mode. Query "
      "GraphicsDevice::SupportsCapability(GraphicsCapability::WireFrame) and select FillMode::Solid when it "
      "reports false.";

bool IsWireframeTriangleType(Microsoft::Xna::Framework::Graphics::PrimitiveType type)
{
    return type == Microsoft::Xna::Framework::Graphics::PrimitiveType::TriangleList
        || type == Microsoft::Xna::Framework::Graphics::PrimitiveType::TriangleStrip;
}

}  // namespace

void VudoZIRenderer::RequireSupportedFillModeEXT(PrimitiveType type) const
{
    if (state_.wireframeRequested && nativeWireframeApi_ == 0 && IsWireframeTriangleType(type)) {
        throw System::NotSupportedException(kWireframeRefusal);
    }
}

WireframeRouteState VudoZIRenderer::CurrentWireframeRouteState() const noexcept
{
    WireframeRouteState route;
    route.wireframeRequested = state_.wireframeRequested;
    route.nativeWireframeApi = nativeWireframeApi_;
    route.cullMode = state_.cullMode;
    route.scissorEnable = state_.scissorEnable;
    route.depthEnable = state_.depthEnable;
    route.stencilEnable = state_.stencilEnable;
    route.depthBias = state_.depthBias;
    route.slopeScaleDepthBias = state_.slopeScaleDepthBias;
    route.backBufferSamples = multiSampleCount_;
    route.backBufferBound = BackBufferBound();
    return route;
}

bool VudoZIRenderer::CanDrawStockWireframeAsLineLoops(const WireframeVertexSource& vertices, const Matrix& world,
    const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount, const GpuDrawParams& params,
    std::vector<WireframeColorLoop>& loops) const
{
    return WireframeLineLoops::FromTriangleList(
        CurrentWireframeRouteState(), vertices, world, view, projection, type, primitiveCount, params, loops);
}

bool VudoZIRenderer::CanDrawStockIndexedWireframeAsLineLoops(const WireframeVertexSource& vertices,
    const WireframeIndexSource& indices, const Matrix& world, const Matrix& view, const Matrix& projection,
    PrimitiveType type, int primitiveCount, const GpuDrawParams& params, std::vector<int>& directTriangles,
    std::vector<WireframeNormalLoop>& loops) const
{
    return WireframeLineLoops::FromIndexedTriangleList(CurrentWireframeRouteState(), vertices, indices, world, view,
        projection, type, primitiveCount, params, directTriangles, loops);
}

}  // namespace VRA::Internal::Renderers::VudoZI
