#include "game/hero/HeroCells.h"
#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/PlayRules.h"
#include "game/sound/Sound.h"
#include "game/worlds/WorldCells.h"

#include <array>
#include <cmath>
#include <limits>

namespace OmbrixDravlin::Game {
namespace {

constexpr float kShotStepsPerBlock = 5.0f;

using GridCell = std::array<int, 3>;

// Outside the world and heading further out on some axis: nothing more to hit.
bool RayLeftTheWorld(const GridCell& cell, const GridCell& step, int n)
{
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if ((cell[axis] < 0 && step[axis] <= 0) || (cell[axis] >= n && step[axis] >= 0))
            return true;
    }
    return false;
}

// Ties go to x, then y, so a ray through an edge or corner is repeatable.
std::size_t RayStepAxis(const std::array<float, 3>& next)
{
    if (next[0] <= next[1] && next[0] <= next[2])
        return 0;
    return next[1] <= next[2] ? 1 : 2;
}

} // namespace

void InteractionSystem::FireMirvotShot(const MobileObjSpec& shooter, float dir, bool alongZ,
    const Worlds::World& world, Sound& sound, std::vector<MobileObjSpec>& added)
{
    const int n = WorldCells::Size(world);
    const Vector3 from = shooter.position;
    const int cx = WorldCells::ClampedCellOf(from.X, n);
    const int cy = WorldCells::Clamp(WorldCells::Rnd(from.Y), n);
    const int cz = WorldCells::ClampedCellOf(from.Z, n);
    const int m = dir > 0.0f ? 1 : -1;
    const int run = alongZ ? AirDistance(world, cx, cy, cz, 0, m) : AirDistance(world, cx, cy, cz, m, 0);
    sound.PlayAt(PlayRules::kShotSound, from.X, from.Y, from.Z, false);
    if (run == 0)
        return;

    MobileObjSpec shot = SpawnedRecord(PlayRules::kShotType, from);
    const float reach = dir * static_cast<float>(run);
    if (alongZ)
        shot.end.Z += reach;
    else
        shot.end.X += reach;
    shot.travelOutTime = static_cast<float>(run) * kShotStepsPerBlock;
    shot.patrolPhase = 2;
    added.push_back(shot);
}

GridRaycastHit InteractionSystem::RaycastGrid(const Worlds::World& world, Vector3 origin, Vector3 direction,
    float maxDistance)
{
    GridRaycastHit answer;
    const float length =
        std::sqrt(direction.X * direction.X + direction.Y * direction.Y + direction.Z * direction.Z);
    if (!(length >= 0.000001f) || !(maxDistance >= 0.0f))
        return answer;

    const std::array<float, 3> o{origin.X, origin.Y, origin.Z};
    const std::array<float, 3> d{direction.X / length, direction.Y / length, direction.Z / length};
    GridCell cell{};
    GridCell step{};
    std::array<float, 3> next{};
    std::array<float, 3> delta{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        cell[axis] = HeroCells::Floor(o[axis] + 0.5f);
        const float lowEdge = static_cast<float>(cell[axis]) - (o[axis] + 0.5f);
        if (d[axis] > 0.0f) {
            step[axis] = 1;
            next[axis] = (lowEdge + 1.0f) / d[axis];
            delta[axis] = 1.0f / d[axis];
        } else if (d[axis] < 0.0f) {
            step[axis] = -1;
            next[axis] = lowEdge / d[axis];
            delta[axis] = std::fabs(1.0f / d[axis]);
        } else {
            next[axis] = std::numeric_limits<float>::infinity();
        }
    }

    const int n = WorldCells::Size(world);
    GridCell entered{};
    float t = 0.0f;
    while (t <= maxDistance) {
        if (WorldCells::InsideWorld(world, cell[0], cell[1], cell[2]) &&
            StopsShots(world, cell[0], cell[1], cell[2])) {
            answer.hit = true;
            answer.x = static_cast<std::int16_t>(cell[0]);
            answer.y = static_cast<std::int16_t>(cell[1]);
            answer.z = static_cast<std::int16_t>(cell[2]);
            answer.normalX = static_cast<std::int8_t>(entered[0]);
            answer.normalY = static_cast<std::int8_t>(entered[1]);
            answer.normalZ = static_cast<std::int8_t>(entered[2]);
            answer.distance = t;
            return answer;
        }
        if (RayLeftTheWorld(cell, step, n))
            return answer;
        const std::size_t axis = RayStepAxis(next);
        if (step[axis] == 0)
            return answer;
        t = next[axis];
        next[axis] += delta[axis];
        cell[axis] += step[axis];
        entered = {};
        entered[axis] = -step[axis];
    }
    return answer;
}

std::uint32_t InteractionSystem::TrajectoryCellKey(int x, int y, int z, int blocksPerAxis)
{
    const auto n = static_cast<std::uint32_t>(blocksPerAxis);
    return (static_cast<std::uint32_t>(x) * n + static_cast<std::uint32_t>(y)) * n + static_cast<std::uint32_t>(z);
}

bool InteractionSystem::IsTrajectoryCell(const WorldRuntime& runtime, float x, float y, float z) const
{
    const int cx = WorldCells::CellOf(x);
    const int cy = WorldCells::Rnd(y);
    const int cz = WorldCells::CellOf(z);
    if (!WorldCells::InsideWorld(*runtime.world, cx, cy, cz))
        return false;
    return trajectoryCells.contains(TrajectoryCellKey(cx, cy, cz, WorldCells::Size(*runtime.world)));
}

} // namespace OmbrixDravlin::Game
