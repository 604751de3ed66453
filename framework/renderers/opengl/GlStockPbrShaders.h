#pragma once

#include "framework/renderers/opengl/GlStockShaders.h"

namespace VRA::Internal::Renderers::GlStockShaders {

// Metallic-roughness shading with material maps, three directional lights,
// shadows, a punctual light and image-based ambient light. dualUv adds a
// second texture-coordinate set and a vertex colour. Assembled on each call.
[[nodiscard]] StockShaderSource PbrSource(bool dualUv);
// The same with up to 72 bones; only the vertex text differs.
[[nodiscard]] StockShaderSource PbrSkinnedSource(bool dualUv);

}  // namespace VRA::Internal::Renderers::GlStockShaders
