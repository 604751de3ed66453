#include "game/hero/HeroCells.h"
#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/PlayRules.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

constexpr float kHoldDistance = 0.890625f;
constexpr float kPushReach = 0.90625f;
constexpr float kPullReach = 1.1f;
constexpr float kCrateMargin = 0.001f;
constexpr float kCornerSquare = 0.3125f;
constexpr float kSpeedUnit = 0.3125f; // blocks per second per speed step

bool InGroup(const std::vector<std::size_t>& group, std::size_t index)
{
    return std::find(group.begin(), group.end(), index) != group.end();
}

float AlongAxis(const Microsoft::Xna::Framework::Vector3& point, bool axisX)
{
    return axisX ? point.X : point.Z;
}

float Across(const Microsoft::Xna::Framework::Vector3& point, bool axisX)
{
    return axisX ? point.Z : point.X;
}

bool SolidBlockAt(const Worlds::World& world, int x, int y, int z)
{
    const std::uint16_t type = WorldCells::TypeAt(world, x, y, z);
    return type != 0 && BlockDefinitionRegistry::Instance().Get(type).quarterMask != 0;
}

// Cell i spans i - 0.5 to i + 0.5; the span is shrunk by the margin.
int FirstCellOf(float low)
{
    return HeroCells::Floor(low + 0.5f + kCrateMargin);
}

int LastCellOf(float high)
{
    return HeroCells::Floor(high + 0.5f - kCrateMargin);
}

bool SpansOverlap(float lowA, float highA, float lowB, float highB)
{
    return lowA < highB - kCrateMargin && highA > lowB + kCrateMargin;
}

struct CornerSquare {
    float xMin;
    float zMin;
};

bool CornerRests(const WorldRuntime& runtime, const std::vector<std::size_t>& group, CornerSquare square, int level)
{
    const Worlds::World& world = *runtime.world;
    const int n = WorldCells::Size(world);
    const float xMax = square.xMin + kCornerSquare;
    const float zMax = square.zMin + kCornerSquare;
    if (WorldCells::Inside(level, n)) {
        for (int x = FirstCellOf(square.xMin); x <= LastCellOf(xMax); ++x) {
            for (int z = FirstCellOf(square.zMin); z <= LastCellOf(zMax); ++z) {
                if (WorldCells::Inside(x, n) && WorldCells::Inside(z, n) && SolidBlockAt(world, x, level, z))
                    return true;
            }
        }
    }
    const std::vector<MobileObjSpec>& objects = runtime.moveObjects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const MobileObjSpec& other = objects[i];
        if (!PlayRules::IsActiveCrate(other) || InGroup(group, i) || WorldCells::Rnd(other.position.Y) != level)
            continue;
        const float ox = WorldCells::GridCoordinate(other.position.X);
        const float oz = WorldCells::GridCoordinate(other.position.Z);
        if (SpansOverlap(ox - 0.5f, ox + 0.5f, square.xMin, xMax) &&
            SpansOverlap(oz - 0.5f, oz + 0.5f, square.zMin, zMax))
            return true;
    }
    return false;
}

int CrateSpeedSteps(int mode, std::size_t groupSize, bool doubleSpeed, float pushTime)
{
    const int base = mode == 1 ? 5 : 3;
    int steps = std::max(1, base - static_cast<int>(groupSize - 1) / 2);
    if (doubleSpeed)
        steps *= 2;
    const int k = static_cast<int>(std::floor(pushTime * 20.0f + 0.0001f));
    if (k >= 20)
        return steps;
    // A slow start during the first second.
    return std::max(1, k * steps / 20);
}

} // namespace

std::optional<std::size_t> InteractionSystem::CrateInFront(const WorldRuntime& runtime, float x, float y, float z,
    float dirX, float dirZ, float reach)
{
    if (std::fabs(std::fabs(dirX) - std::fabs(dirZ)) < 0.2f)
        return std::nullopt;
    const bool axisX = std::fabs(dirX) > std::fabs(dirZ);
    const float sign = (axisX ? dirX : dirZ) > 0.0f ? 1.0f : -1.0f;
    const Vector3 hero(x, y, z);
    std::optional<std::size_t> best;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < runtime.moveObjects.size(); ++i) {
        const MobileObjSpec& crate = runtime.moveObjects[i];
        if (!PlayRules::IsActiveCrate(crate) || std::fabs(crate.position.Y - y) >= 0.5f ||
            std::fabs(Across(crate.position, axisX) - Across(hero, axisX)) >= 0.6f)
            continue;
        const float t = (AlongAxis(crate.position, axisX) - AlongAxis(hero, axisX)) * sign;
        if (t > 0.3f && t < reach && (!best || t < bestDistance)) {
            best = i;
            bestDistance = t;
        }
    }
    return best;
}

bool InteractionSystem::CrateAtCell(const WorldRuntime& runtime, float cx, int level, float cz,
    const std::vector<std::size_t>& skip)
{
    const std::vector<MobileObjSpec>& objects = runtime.moveObjects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const MobileObjSpec& other = objects[i];
        if (PlayRules::IsActiveCrate(other) && !InGroup(skip, i) && WorldCells::Rnd(other.position.Y) == level &&
            std::fabs(WorldCells::GridCoordinate(other.position.X) - cx) < 0.999f &&
            std::fabs(WorldCells::GridCoordinate(other.position.Z) - cz) < 0.999f)
            return true;
    }
    return false;
}

bool InteractionSystem::CrateGroupCanMove(const WorldRuntime& runtime, const std::vector<std::size_t>& group,
    int axis, float delta)
{
    const Worlds::World& world = *runtime.world;
    const int n = WorldCells::Size(world);
    const std::vector<MobileObjSpec>& objects = runtime.moveObjects;
    const std::vector<SolidBox> boxes = runtime.SolidBigDecorBoxes();
    const float bottomY = objects[group.front()].position.Y;
    for (const std::size_t member : group) {
        const Vector3 at = objects[member].position;
        const float cx = WorldCells::GridCoordinate(at.X) + (axis == 0 ? delta : 0.0f);
        const float cz = WorldCells::GridCoordinate(at.Z) + (axis == 2 ? delta : 0.0f);
        const int level = WorldCells::Rnd(at.Y);
        if (level < 1 || level >= n)
            return false;
        for (int x = FirstCellOf(cx - 0.5f); x <= LastCellOf(cx + 0.5f); ++x) {
            for (int z = FirstCellOf(cz - 0.5f); z <= LastCellOf(cz + 0.5f); ++z) {
                if (!WorldCells::Inside(x, n) || !WorldCells::Inside(z, n) || SolidBlockAt(world, x, level, z))
                    return false;
            }
        }
        const auto levelF = static_cast<float>(level);
        for (const SolidBox& box : boxes) {
            if (cx + 0.5f - kCrateMargin > box.xMin && cx - 0.5f + kCrateMargin < box.xMax &&
                cz + 0.5f - kCrateMargin > box.zMin && cz - 0.5f + kCrateMargin < box.zMax &&
                levelF + 1.0f > box.yMin && levelF < box.yMax)
                return false;
        }
        if (CrateAtCell(runtime, cx, level, cz, group))
            return false;
        if (std::fabs(at.Y - bottomY) > 0.5f)
            continue;
        const float xLow = cx - 0.5f;
        const float xHigh = cx + 0.5f - kCornerSquare;
        const float zLow = cz - 0.5f;
        const float zHigh = cz + 0.5f - kCornerSquare;
        for (const CornerSquare square : {CornerSquare{xLow, zLow}, CornerSquare{xLow, zHigh},
                 CornerSquare{xHigh, zLow}, CornerSquare{xHigh, zHigh}}) {
            if (!CornerRests(runtime, group, square, level - 1))
                return false;
        }
    }
    return true;
}

std::vector<std::size_t> InteractionSystem::CrateGroupOf(const WorldRuntime& runtime, std::size_t front,
    bool axisX, bool pulling)
{
    const std::vector<MobileObjSpec>& objects = runtime.moveObjects;
    const Vector3 f = objects[front].position;
    std::vector<std::size_t> group{front};
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const MobileObjSpec& c = objects[i];
            if (!PlayRules::IsActiveCrate(c) || InGroup(group, i) || c.position.Y < f.Y - 0.5f ||
                std::fabs(Across(c.position, axisX) - Across(f, axisX)) >= 0.999f)
                continue;
            // Pulling drags only the crates stacked on the front one.
            if (pulling && std::fabs(AlongAxis(c.position, axisX) - AlongAxis(f, axisX)) > 0.5f)
                continue;
            const bool touches = std::any_of(group.begin(), group.end(), [&](std::size_t member) {
                const Vector3 g = objects[member].position;
                return std::fabs(c.position.X - g.X) <= 1.015625f && std::fabs(c.position.Z - g.Z) <= 1.015625f &&
                    std::fabs(c.position.Y - g.Y) <= 1.015625f;
            });
            if (touches) {
                group.push_back(i);
                grew = true;
            }
        }
    }
    return group;
}

CratePushResult InteractionSystem::UpdateCratePush(float dt, WorldRuntime& runtime, const CratePushInput& input)
{
    const bool axisX = std::fabs(input.dirX) > std::fabs(input.dirZ);
    const float sign = (axisX ? input.dirX : input.dirZ) > 0.0f ? 1.0f : -1.0f;
    const float hold = kHoldDistance * sign;
    const Vector3 hero(input.heroX, input.heroY, input.heroZ);

    const auto startMode = [this, dt](std::int32_t mode) {
        if (pushMode == mode) {
            if (mode == 0)
                pushTime += dt;
            return;
        }
        pushMode = mode;
        pushTime = mode == 0 ? dt : 0.0f;
    };
    const auto noCrate = [&]() {
        startMode(0);
        lastPush = CratePushResult{};
        cratePushing = false;
        return lastPush;
    };

    int mode = 0;
    std::optional<std::size_t> front;
    if (input.pushHeld && input.standing && input.walking && !input.pullHeld) {
        front = CrateInFront(runtime, input.heroX, input.heroY, input.heroZ, input.dirX, input.dirZ, kPushReach);
        if (!front || std::fabs(Across(runtime.moveObjects[*front].position, axisX) - Across(hero, axisX)) >= 0.5f)
            return noCrate();
        mode = 1;
    } else if (input.pullHeld) {
        front = CrateInFront(runtime, input.heroX, input.heroY, input.heroZ, input.dirX, input.dirZ, kPullReach);
        if (!front)
            return noCrate();
        mode = input.pushHeld && input.standing && input.pulling ? 2 : 0;
    } else {
        return noCrate();
    }
    startMode(mode);

    bool moved = false;
    if (mode != 0)
        moved = MoveCrateGroup(dt, runtime, input, *front, mode, axisX, sign);

    std::vector<MobileObjSpec>& objects = runtime.moveObjects;
    const Vector3 f = objects[*front].position;
    CratePushResult result;
    if (input.standing) {
        const float handleX = axisX ? f.X - hold : f.X;
        const float handleZ = axisX ? f.Z : f.Z - hold;
        if (std::fabs(input.heroX - handleX) < 0.6f && std::fabs(input.heroZ - handleZ) < 0.6f &&
            std::fabs(input.heroY - f.Y) < 0.5f) {
            result.attached = true;
            result.standX = handleX;
            result.standZ = handleZ;
            result.faceX = axisX ? sign : 0.0f;
            result.faceZ = axisX ? 0.0f : sign;
        }
    }
    result.pushing = mode == 1 && result.attached;
    result.dragging = mode == 2 && result.attached && moved;
    cratePushing = result.pushing;
    lastPush = result;
    return result;
}

bool InteractionSystem::MoveCrateGroup(float dt, WorldRuntime& runtime, const CratePushInput& input,
    std::size_t front, int mode, bool axisX, float sign)
{
    std::vector<MobileObjSpec>& objects = runtime.moveObjects;
    const std::vector<std::size_t> group = CrateGroupOf(runtime, front, axisX, mode == 2);
    const int steps = CrateSpeedSteps(mode, group.size(), input.doubleSpeed, pushTime);
    const float speed = static_cast<float>(steps) * kSpeedUnit;
    const float delta = (mode == 1 ? speed : -speed) * sign * dt;
    const int axis = axisX ? 0 : 2;
    const auto stopPull = [this]() {
        pushMode = 0;
        pushTime = 0.0f;
        return false;
    };

    if (mode == 2) {
        const Vector3 f = objects[front].position;
        const float along = AlongAxis(f, axisX) + delta - kHoldDistance * sign;
        float x = axisX ? along : input.heroX;
        float y = input.heroY;
        float z = axisX ? input.heroZ : along;
        if (input.heroFits && !input.heroFits(x, y, z))
            return stopPull();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const MobileObjSpec& other = objects[i];
            if (PlayRules::IsActiveCrate(other) && !InGroup(group, i) && std::fabs(other.position.X - x) < 0.5f &&
                std::fabs(other.position.Z - z) < 0.5f && input.heroY + 0.765625f > other.position.Y &&
                other.position.Y + 1.0f > input.heroY + 0.05f)
                return stopPull();
        }
    }

    bool moved = false;
    if (CrateGroupCanMove(runtime, group, axis, delta)) {
        for (const std::size_t member : group)
            (axisX ? objects[member].position.X : objects[member].position.Z) += delta;
        moved = true;
    } else {
        // A blocked group slides back onto the grid line it nearly follows.
        const float across = Across(objects[front].position, axisX);
        const float offGrid = across - std::round(across);
        if (std::fabs(offGrid) > 0.00001f && std::fabs(offGrid) <= 0.25f) {
            const float shift = std::copysign(std::min(std::fabs(delta), std::fabs(offGrid)), offGrid);
            if (CrateGroupCanMove(runtime, group, axisX ? 2 : 0, -shift)) {
                for (const std::size_t member : group)
                    (axisX ? objects[member].position.Z : objects[member].position.X) -= shift;
                moved = true;
            }
        }
    }
    pushTime += dt;
    if (mode == 2 && !moved)
        return stopPull();
    return moved;
}

} // namespace OmbrixDravlin::Game
