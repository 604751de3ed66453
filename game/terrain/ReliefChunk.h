#pragma once

#include "framework/graphics/Texture2D.h"
#include "framework/math/Vector3.h"
#include "game/terrain/GpuMeshParts.h"
#include "game/terrain/ReliefCell.h"
#include "game/terrain/ReliefMeshData.h"
#include "game/terrain/ReliefMeshes.h"

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

namespace OmbrixDravlin::Game {

// One 8 x 8 x 8-block region holding relief blocks: its flat meshes, drawn
// away from the camera, and the relief meshes built while it is near.
struct ReliefChunk {
    Microsoft::Xna::Framework::Vector3 boxMin{};
    Microsoft::Xna::Framework::Vector3 boxMax{};
    std::vector<ReliefCell> cells;
    std::unique_ptr<GpuMeshParts> flatOpaque;
    std::unique_ptr<GpuMeshParts> flatGrass;
    std::unique_ptr<GpuMeshParts> flatCutout;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::Texture2D> giTexture; // 64 x 48, null without GI
    std::unique_ptr<ReliefMeshes> meshes;
    std::future<ReliefMeshData> pending;
    std::uint64_t signature = 0;
    bool near = false;
    // A build of these cells threw; not tried again until the cells change.
    bool buildFailed = false;
};

} // namespace OmbrixDravlin::Game
