#pragma once

#include "framework/renderers/opengl/StockProgramSelection.h"

#include <string>

namespace VRA::Internal::Renderers::GlStockShaders {

// A stock program's GLSL ES 3.00 pair; the renderer adapts it to the context.
struct StockShaderSource {
    std::string vertex;
    std::string fragment;
};

// The program's pair, built on first use and kept. Classic programs: colour,
// texture, per-pixel or per-vertex lighting, two textures, a reflected cube
// map, up to 72 bones. Physically based ones: metallic-roughness shading with
// material maps, shadows and image-based ambient light.
[[nodiscard]] const StockShaderSource& Source(VudoZI::StockProgram program);

}  // namespace VRA::Internal::Renderers::GlStockShaders
