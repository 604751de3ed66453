#pragma once

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/PrimitiveType.h"
#include "framework/math/Matrix.h"
#include "framework/renderers/opengl/WireframeLoopVertex.h"
#include "framework/renderers/opengl/WireframeRouteInputs.h"

#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// Wireframe for contexts without a polygon mode: stock-effect triangle lists
// outlined as one line loop per triangle, with triangles that cross the view
// volume clipped on the CPU so that the outline matches a native one. Each
// route answers false, leaving the draw to its normal path, when the draw is
// outside what it can reproduce faithfully.
class WireframeLineLoops {
public:
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using PrimitiveType = Microsoft::Xna::Framework::Graphics::PrimitiveType;

    // Non-indexed: true with no loops when every vertex is inside the view
    // volume (the draw outlines its own vertices three at a time); true with
    // one loop per triangle (possibly empty) for position-colour vertices
    // otherwise.
    [[nodiscard]] static bool FromTriangleList(const WireframeRouteState& state, const WireframeVertexSource& vertices,
        const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
        const GpuDrawParams& params, std::vector<WireframeColorLoop>& loops);

    // Indexed, position-normal vertices: triangles inside the view volume are
    // listed by number (outlined from the bound index buffer), clipped ones
    // become loops; back faces are dropped here, so culling may be on.
    [[nodiscard]] static bool FromIndexedTriangleList(const WireframeRouteState& state,
        const WireframeVertexSource& vertices, const WireframeIndexSource& indices, const Matrix& world,
        const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
        const GpuDrawParams& params, std::vector<int>& directTriangles, std::vector<WireframeNormalLoop>& loops);
};

}  // namespace VRA::Internal::Renderers::VudoZI
