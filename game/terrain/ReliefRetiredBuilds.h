#pragma once

#include "game/terrain/ReliefMeshData.h"

#include <cstddef>
#include <future>
#include <vector>

namespace OmbrixDravlin::Game {

// Relief builds nobody wants any more. The future of an async build blocks in
// its destructor, so a dropped build is parked here and let go once it has
// finished, instead of stalling the frame that dropped it.
class ReliefRetiredBuilds {
public:
    ReliefRetiredBuilds() = default;
    ReliefRetiredBuilds(const ReliefRetiredBuilds&) = delete;
    ReliefRetiredBuilds& operator=(const ReliefRetiredBuilds&) = delete;

    // An empty future is ignored.
    void Keep(std::future<ReliefMeshData> build);
    // Lets go of every finished build, discarding its result or error; never waits.
    void Reap();
    void TakeOver(ReliefRetiredBuilds& other);
    std::size_t Count() const { return builds_.size(); }

    // Never waits.
    static bool Finished(const std::future<ReliefMeshData>& build);

private:
    std::vector<std::future<ReliefMeshData>> builds_;
};

} // namespace OmbrixDravlin::Game
