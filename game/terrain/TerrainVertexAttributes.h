#pragma once

#include "engine/VertexAttribute.h"

namespace OmbrixDravlin::Game {

// Terrain vertices get their colour stream only when light is baked in.
inline constexpr VraEngine::Graphics::AttributeMask kTerrainAttributes =
    VraEngine::Graphics::AttributeBit(VraEngine::Graphics::VertexAttribute::Position)
    | VraEngine::Graphics::AttributeBit(VraEngine::Graphics::VertexAttribute::Normal)
    | VraEngine::Graphics::AttributeBit(VraEngine::Graphics::VertexAttribute::TexCoord0);

} // namespace OmbrixDravlin::Game
