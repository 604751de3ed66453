#pragma once

#include <string_view>

// GLSL pieces of the Ultra scene programs and of the geometry pass, joined
// like the scene pieces behind the dialect's preamble.
namespace OmbrixDravlin::Game::UltraPieces {

// Linear light: sky irradiance, normal mapping, the screen occlusion and the
// physically based Shade. Follows the scene fragment prelude and the surface
// shaders' sky-picture piece.
extern const std::string_view UltraFragmentPrelude;
extern const std::string_view UltraTerrainBody;
extern const std::string_view UltraModelBody;

// Stands in for the sprite inputs ahead of the scene pieces' billboard vertex text.
extern const std::string_view ParticleInputs;
extern const std::string_view BillboardBody;

// View-space position out, clip position with the depth remap.
extern const std::string_view GeometryTransform;
extern const std::string_view GeometrySolidVertex;
extern const std::string_view GeometryCutoutVertex;
extern const std::string_view GeometryModelVertex;
extern const std::string_view GeometryWaterVertex;
// The octahedral facet normal, view depth and reflection weight of a pixel.
extern const std::string_view GeometryFragmentPrelude;
extern const std::string_view GeometryPlainBody;
extern const std::string_view GeometryCutoutBody;
extern const std::string_view GeometrySurfaceBody;
extern const std::string_view GeometryWaterBody;

} // namespace OmbrixDravlin::Game::UltraPieces
