#pragma once

#include <string>

namespace VRA::Internal::Renderers::GlStockShaders {

// A stock program's GLSL ES 3.00 pair; the renderer adapts it to the context.
struct StockShaderSource {
    std::string vertex;
    std::string fragment;
};

// Vertex colour times the diffuse colour.
[[nodiscard]] const StockShaderSource& Colored3DSource();
// Texture times the diffuse colour.
[[nodiscard]] const StockShaderSource& Textured3DSource();
// Texture times vertex colour times the diffuse colour.
[[nodiscard]] const StockShaderSource& ColoredTextured3DSource();
// Three directional lights per pixel, with shadows and a punctual light.
[[nodiscard]] const StockShaderSource& Lit3DSource();
// Three directional lights per vertex.
[[nodiscard]] const StockShaderSource& Lit3DVertexLitSource();
// Two textures, the first doubled.
[[nodiscard]] const StockShaderSource& DualTextured3DSource();
[[nodiscard]] const StockShaderSource& DualTexturedColored3DSource();
// Diffuse lighting blended with a reflected cube map.
[[nodiscard]] const StockShaderSource& EnvMapped3DSource();
// Up to 72 bones; lit per pixel with shadows and a punctual light.
[[nodiscard]] const StockShaderSource& SkinnedSource();
// Up to 72 bones; lit per vertex.
[[nodiscard]] const StockShaderSource& SkinnedVertexLitSource();

}  // namespace VRA::Internal::Renderers::GlStockShaders
