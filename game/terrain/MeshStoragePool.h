#pragma once

#include "engine/MeshData.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace OmbrixDravlin::Game {

// Meshes whose streams were used up, kept with their storage for the next
// chunk's builders: streams grown from nothing for every chunk cost page
// faults and copies on each growth. Safe to share between threads.
class MeshStoragePool {
public:
    // At most `keep` meshes are kept; more are freed.
    explicit MeshStoragePool(std::size_t keep) : keep_(keep) {}

    // The kept mesh with the most room for vertices, emptied; a new mesh when none is kept.
    VraEngine::Graphics::MeshData Take();
    void Give(VraEngine::Graphics::MeshData mesh);

private:
    std::mutex mutex_;
    std::vector<VraEngine::Graphics::MeshData> kept_; // by rising room
    std::size_t keep_;
};

} // namespace OmbrixDravlin::Game
