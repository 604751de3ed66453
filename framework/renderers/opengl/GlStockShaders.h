#pragma once

#include <string>

namespace VRA::Internal::Renderers::GlStockShaders {

// A stock program's GLSL ES 3.00 pair; the renderer adapts it to the context.
struct StockShaderSource {
    std::string vertex;
    std::string fragment;
};

// Position and vertex colour times the diffuse colour, with instancing,
// alpha test and fog.
[[nodiscard]] const StockShaderSource& Colored3DSource();

}  // namespace VRA::Internal::Renderers::GlStockShaders
