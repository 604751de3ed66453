#pragma once

#include "engine/MeshData.h"
#include "framework/math/Color.h"
#include "game/terrain/PreparedMeshParts.h"
#include "game/terrain/ReliefChunkGi.h"

#include <array>
#include <optional>

namespace OmbrixDravlin::Game {

// The flat meshes of one relief region taken out of its build (and baked
// when the renderer bakes light), with its light texture when it has GI;
// then readied for the device by its chunk's PrepareUpload.
struct PreparedRelief {
    VraEngine::Graphics::MeshData opaque;
    VraEngine::Graphics::MeshData grass;
    VraEngine::Graphics::MeshData cutout;
    PreparedMeshParts opaqueUpload;
    PreparedMeshParts grassUpload;
    PreparedMeshParts cutoutUpload;
    std::optional<std::array<Microsoft::Xna::Framework::Color, kReliefGiEntries>> gi;
};

} // namespace OmbrixDravlin::Game
