#include "game/terrain/ReliefRetiredBuilds.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace OmbrixDravlin::Game {

void ReliefRetiredBuilds::Keep(std::future<ReliefMeshData> build)
{
    if (build.valid()) {
        builds_.push_back(std::move(build));
    }
}

void ReliefRetiredBuilds::Reap()
{
    builds_.erase(std::remove_if(builds_.begin(), builds_.end(), Finished), builds_.end());
}

bool ReliefRetiredBuilds::Finished(const std::future<ReliefMeshData>& build)
{
    return build.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ReliefRetiredBuilds::TakeOver(ReliefRetiredBuilds& other)
{
    builds_.insert(builds_.end(), std::make_move_iterator(other.builds_.begin()),
                   std::make_move_iterator(other.builds_.end()));
    other.builds_.clear();
}

} // namespace OmbrixDravlin::Game
