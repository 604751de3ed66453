#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/PlayRules.h"

#include <array>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

constexpr Def::ObjectType kSparkleType = 39;
constexpr float kSparkleReach = 7.8125f;
constexpr Def::ObjectType kCloudType = 31;
constexpr std::int32_t kMostPersonalObjects = 5;
constexpr std::int32_t kFirstPersonalIcon = 108;

struct BasicPickup {
    Def::ObjectType type;
    VoyageKind voyage;
    std::int32_t icon;
    float hudX;
    float hudY;
    bool sparkles;
};

constexpr BasicPickup kBasicPickupHandlers[] = {
    {5, VoyageKind::Treasure, 6, 430.0f, 430.0f, true},
    {49, VoyageKind::Key1, 215, 520.0f, 418.0f, true},
    {50, VoyageKind::Key2, 222, 530.0f, 418.0f, true},
    {51, VoyageKind::Key3, 229, 540.0f, 418.0f, true},
    {55, VoyageKind::Dynamite, 252, 505.0f, 414.0f, false},
};

struct PowerPickup {
    Def::ObjectType type;
    std::size_t gate;
    bool needsExtra;
    EventKind event;
    bool withPosition;
};

constexpr PowerPickup kSecretPowerPickupHandlers[] = {
    {25, 0, false, EventKind::ShieldTaken, false},
    {26, 1, true, EventKind::PowerTaken, true},
    {30, 3, true, EventKind::HideTaken, true},
    {31, 2, false, EventKind::CloudTaken, true},
    {40, 4, false, EventKind::InvertTaken, false},
};

template <typename Row, std::size_t Count>
const Row* RowOfType(const Row (&table)[Count], Def::ObjectType type)
{
    for (const Row& row : table) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

} // namespace

void InteractionSystem::TryCollectBasicPickup(MobileObjSpec& object, std::vector<MobileObjSpec>& added)
{
    const BasicPickup* row = RowOfType(kBasicPickupHandlers, object.type);
    if (row == nullptr)
        return;
    object.active = false;
    const Vector3 at = object.position;
    RequestVoyage(row->voyage, row->icon, false, at.X, at.Y, at.Z, row->hudX, row->hudY, true);
    if (!row->sparkles)
        return;
    const Vector3 directions[] = {{0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    for (const Vector3& direction : directions) {
        MobileObjSpec sparkle = SpawnedRecord(kSparkleType, at);
        sparkle.end = {at.X + direction.X * kSparkleReach, at.Y + direction.Y * kSparkleReach,
            at.Z + direction.Z * kSparkleReach};
        sparkle.travelOutTime = 78.0f;
        sparkle.patrolPhase = 2;
        added.push_back(sparkle);
    }
}

void InteractionSystem::TryGrantSecretPowerPickup(MobileObjSpec& object, bool gate0, bool gate1, bool gate2,
    bool gate3, bool gate4, bool extra)
{
    const PowerPickup* row = RowOfType(kSecretPowerPickupHandlers, object.type);
    if (row == nullptr)
        return;
    const std::array<bool, 5> gates{gate0, gate1, gate2, gate3, gate4};
    if (!gates[row->gate] || (row->needsExtra && !extra))
        return;
    const Vector3 at = object.position;
    Retire(object);
    Event event;
    event.kind = row->event;
    if (row->withPosition)
        event.position = at;
    events.push_back(event);
}

bool InteractionSystem::PlaceDynamite(WorldRuntime& runtime, float x, float y, float z, bool request, bool allowed)
{
    if (dynamiteCount <= 0 || !(request && allowed))
        return false;
    --dynamiteCount;
    SpawnObject(runtime, PlayRules::kLitDynamiteType, {x, y, z});
    return true;
}

bool InteractionSystem::TryPerso(WorldRuntime& runtime, float x, float y, float z, bool request, bool allowed)
{
    const auto ownType = static_cast<Def::ObjectType>(PlayRules::kFirstPersonalType + ownBombColor);
    for (MobileObjSpec& object : runtime.moveObjects) {
        if (!object.active || object.type != ownType)
            continue;
        const float dx = object.position.X - x;
        const float dy = object.position.Y - y;
        const float dz = object.position.Z - z;
        if (dx * dx + dy * dy + dz * dz >= 1.21f)
            continue;
        if (persoCount >= kMostPersonalObjects)
            return false;
        object.active = false;
        const Vector3 at = object.position;
        RequestVoyage(VoyageKind::PersonalObject, kFirstPersonalIcon + ownBombColor, true, at.X, at.Y, at.Z, 0.0f,
            438.0f, true);
        return true;
    }

    if (persoCount < 1 || dynamiteCount > 0 || !(request && allowed))
        return false;
    for (const MobileObjSpec& object : runtime.moveObjects) {
        if (object.active && object.type == kCloudType && std::fabs(object.position.X - x) < 0.84375f &&
            std::fabs(object.position.Z - z) < 0.84375f && object.position.Y - y > -0.34375f &&
            object.position.Y - y < 0.765625f)
            return false;
    }
    --persoCount;
    SpawnObject(runtime, ownType, {x, y, z});
    return true;
}

} // namespace OmbrixDravlin::Game
