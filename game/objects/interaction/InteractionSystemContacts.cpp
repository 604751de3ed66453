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

constexpr Def::ObjectType kMockeryShyType = 2;
constexpr Def::ObjectType kMockeryTargetTypes[] = {2, 4, 20, 23, 32, 33, 44, 54, 96, 97};
constexpr std::uint16_t kFirstMockeryBlock = 317;
constexpr std::uint16_t kLastMockeryBlock = 323;
constexpr std::uint8_t kGestureNone = 0;
constexpr std::uint8_t kGestureFacing = 63;
constexpr std::uint8_t kGestureBehind = 64;
constexpr std::uint8_t kGestureCreature = 83;

// The hero's body spans these heights above his feet.
constexpr float kHeroBodyBottom = 0.03125f;
constexpr float kHeroBodyTop = 0.765625f;

struct ContactSize {
    float touchHalf;
    float boxHalf;
    float bottom;
    float top;
};

ContactSize ContactSizeOf(Def::ObjectType type)
{
    switch (type) {
    case 17: // fish
    case 20: // bird
    case 44: // wasp
    case PlayRules::kCreatureType:
        return {0.4375f, 0.21875f, 0.25f, 0.6875f};
    case 3:
        return {0.4375f, 0.21875f, 0.5625f, 0.9375f};
    case 23: // enemy shot
        return {0.34375f, 0.125f, 0.5f, 0.78125f};
    default:
        return {0.4375f, 0.21875f, 0.0f, 0.375f};
    }
}

// The block type of a cell, 0 outside the world.
std::uint16_t MockeryBlockTypeAt(const Worlds::World& world, int x, int y, int z)
{
    return WorldCells::InsideWorld(world, x, y, z) ? WorldCells::TypeAt(world, x, y, z) : 0;
}

// The hero stands on or just above a block that invites a taunt.
bool MockeryBlockBelow(const Worlds::World& world, float x, float y, float z)
{
    const int cx = WorldCells::CellOf(x);
    const int cz = WorldCells::CellOf(z);
    for (const float k : {30.0f, 94.0f}) {
        const std::uint16_t near = MockeryBlockTypeAt(world, cx, HeroCells::Floor(y - k / 64.0f), cz);
        if (near >= kFirstMockeryBlock && near <= kLastMockeryBlock)
            return true;
        const std::uint16_t below = MockeryBlockTypeAt(world, cx, HeroCells::Floor(y - (k + 64.0f) / 64.0f), cz);
        if (BlockDefinitionRegistry::Instance().Get(below).hazardKind == HazardKind::Lava)
            return true;
    }
    return false;
}

bool IsMockeryTarget(Def::ObjectType type)
{
    return std::find(std::begin(kMockeryTargetTypes), std::end(kMockeryTargetTypes), type) !=
        std::end(kMockeryTargetTypes);
}

float SquaredDistance(const Microsoft::Xna::Framework::Vector3& offset)
{
    return offset.X * offset.X + offset.Y * offset.Y + offset.Z * offset.Z;
}

Microsoft::Xna::Framework::Vector3 OffsetFrom(const MobileObjSpec& object, float x, float y, float z)
{
    return {object.position.X - x, object.position.Y - y, object.position.Z - z};
}

} // namespace

bool InteractionSystem::MirvoTouches(Def::ObjectType type, float dx, float dy, float dz)
{
    const ContactSize size = ContactSizeOf(type);
    return std::fabs(dx) < size.touchHalf && std::fabs(dz) < size.touchHalf && dy + size.top > kHeroBodyBottom &&
        dy + size.bottom < kHeroBodyTop;
}

SolidBox InteractionSystem::ObjectContactBox(Def::ObjectType type, float x, float y, float z)
{
    const ContactSize size = ContactSizeOf(type);
    return {x - size.boxHalf, x + size.boxHalf, y + size.bottom, y + size.top, z - size.boxHalf, z + size.boxHalf};
}

SolidBox InteractionSystem::MirvoContactBox(float x, float y, float z, float width, float top, float bottom)
{
    const float half = (width + 14.0f) / 64.0f;
    return {x - half, x + half, y + (2.0f - bottom) / 64.0f, y + (49.0f + top) / 64.0f, z - half, z + half};
}

std::uint8_t InteractionSystem::MockeryDetect(
    const WorldRuntime& runtime, float x, float y, float z, float yaw, bool checkBlocks)
{
    float range = 60.0f;
    if (checkBlocks) {
        if (MockeryBlockBelow(*runtime.world, x, y, z))
            return kGestureBehind;
        range = 150.0f;
    }
    const std::vector<MobileObjSpec>& objects = runtime.moveObjects;
    const auto target = std::find_if(objects.begin(), objects.end(), [&](const MobileObjSpec& o) {
        if (!o.active || !IsMockeryTarget(o.type))
            return false;
        const float heightAbove = (y - o.position.Y) * 64.0f;
        return std::fabs(o.position.X - x) < 0.9375f && std::fabs(o.position.Z - z) < 0.9375f &&
            range > heightAbove + 36.0f && heightAbove + 60.0f > 11.0f;
    });
    if (target == runtime.moveObjects.end())
        return kGestureNone;
    if (target->type == PlayRules::kCreatureType)
        return kGestureCreature;
    const float dx = target->position.X - x;
    const float dz = target->position.Z - z;
    if (dx * std::sin(yaw) - dz * std::cos(yaw) > 0.0f)
        return target->type == kMockeryShyType ? kGestureNone : kGestureFacing;
    return kGestureBehind;
}

ObjectiveOffset InteractionSystem::NearestObjective(const WorldRuntime& runtime, float x, float y, float z)
{
    const ObjectDefinitionRegistry& definitions = ObjectDefinitionRegistry::Instance();
    ObjectiveOffset nearest;
    float nearestSquared = 0.0f;
    bool treasureSeen = false;
    for (const MobileObjSpec& object : runtime.moveObjects) {
        if (!object.active)
            continue;
        const bool treasure = object.type == PlayRules::kTreasureType;
        if (!treasure && (treasureSeen || !definitions.Get(object.type).objective))
            continue;
        const Microsoft::Xna::Framework::Vector3 offset = OffsetFrom(object, x, y, z);
        const float squared = SquaredDistance(offset);
        // Treasures come before every other goal: the exit opens only once
        // they are all collected.
        const bool firstTreasure = treasure && !treasureSeen;
        if (firstTreasure || !nearest.found || squared < nearestSquared) {
            nearest = {std::sqrt(squared), offset.X, offset.Y, offset.Z, true};
            nearestSquared = squared;
        }
        treasureSeen = treasureSeen || treasure;
    }
    return nearest;
}

std::optional<float> InteractionSystem::NearestObjectiveDistance(
    const WorldRuntime& runtime, float x, float y, float z)
{
    const ObjectiveOffset nearest = NearestObjective(runtime, x, y, z);
    return nearest.found ? std::optional<float>(nearest.distance) : std::nullopt;
}

std::optional<float> InteractionSystem::NearestTreasureDistance(
    const WorldRuntime& runtime, float x, float y, float z)
{
    std::optional<float> nearestSquared;
    for (const MobileObjSpec& object : runtime.moveObjects) {
        if (!object.active || object.type != PlayRules::kTreasureType)
            continue;
        const float squared = SquaredDistance(OffsetFrom(object, x, y, z));
        if (!nearestSquared || squared < *nearestSquared)
            nearestSquared = squared;
    }
    return nearestSquared ? std::optional<float>(std::sqrt(*nearestSquared)) : std::nullopt;
}

} // namespace OmbrixDravlin::Game
