#include "game/terrain/MeshStoragePool.h"

#include <algorithm>
#include <utility>

namespace OmbrixDravlin::Game {

namespace {

std::size_t Room(const VraEngine::Graphics::MeshData& mesh)
{
    return mesh.positions.capacity();
}

} // namespace

VraEngine::Graphics::MeshData MeshStoragePool::Take()
{
    const std::lock_guard lock(mutex_);
    if (kept_.empty()) {
        return {};
    }
    VraEngine::Graphics::MeshData mesh = std::move(kept_.back());
    kept_.pop_back();
    return mesh;
}

void MeshStoragePool::Give(VraEngine::Graphics::MeshData mesh)
{
    if (Room(mesh) == 0) {
        return;
    }
    mesh.Clear();
    const std::lock_guard lock(mutex_);
    const auto at = std::upper_bound(kept_.begin(), kept_.end(), Room(mesh),
                                     [](std::size_t room, const VraEngine::Graphics::MeshData& kept) {
                                         return room < Room(kept);
                                     });
    kept_.insert(at, std::move(mesh));
    if (kept_.size() > keep_) {
        // The smallest goes: the largest meshes are the ones worth keeping.
        kept_.erase(kept_.begin());
    }
}

} // namespace OmbrixDravlin::Game
