#include "game/objects/ObjectDefinitionRegistry.h"

#include "game/objects/ObjectIcons.h"

#include <cstdint>
#include <initializer_list>

namespace OmbrixDravlin::Game {
namespace {

enum ObjectFlag : std::uint16_t {
    kImportable = 1 << 0,
    kDestructible = 1 << 1,
    kHostile = 1 << 2,
    kHeavyImpact = 1 << 3,
    kPassesOverDucking = 1 << 4,
    kPopsBalloon = 1 << 5,
    kTouchPickup = 1 << 6,
    kHitsPersonal = 1 << 7,
    kObjective = 1 << 8,
};

struct ObjectRow {
    int type;
    std::uint8_t shape;
    std::uint8_t sheet;
    std::uint8_t role;
    std::uint8_t category;
    std::uint8_t conveyor;
    unsigned flags;
    std::uint16_t pathSpan;
};

constexpr unsigned kImportEnemy = kImportable | kDestructible | kHostile;
constexpr unsigned kImportTaken = kImportable | kDestructible | kTouchPickup;

// Every type with a rule of its own; the others stay undefined sprites.
constexpr ObjectRow kObjectRows[] = {
    {1, 2, 2, 1, 1, 0, kImportable, 0},
    {2, 1, 1, 1, 2, 0, kImportEnemy, 0},
    {3, 1, 1, 1, 2, 0, kImportEnemy | kPassesOverDucking | kPopsBalloon, 0},
    {4, 1, 1, 1, 2, 0, kImportEnemy | kHitsPersonal, 30},
    {5, 1, 1, 1, 3, 0, kImportable | kTouchPickup, 0},
    {6, 1, 1, 1, 3, 0, kImportTaken, 0},
    {7, 1, 1, 1, 3, 0, kImportable | kTouchPickup | kObjective, 0},
    {8, 1, 3, 2, 7, 0, 0, 0},
    {9, 1, 3, 2, 7, 0, 0, 0},
    {10, 1, 3, 2, 7, 0, 0, 0},
    {11, 1, 3, 2, 7, 0, 0, 0},
    {12, 2, 2, 1, 5, 0, kImportable | kDestructible, 0},
    {13, 1, 1, 1, 4, 0, kImportable | kDestructible, 0},
    {14, 1, 2, 2, 7, 0, 0, 0},
    {15, 1, 2, 2, 7, 0, 0, 0},
    {16, 1, 1, 1, 2, 0, kImportEnemy | kPopsBalloon, 10},
    {17, 1, 1, 1, 2, 0, kImportEnemy | kHeavyImpact, 15},
    {18, 1, 1, 1, 2, 0, kDestructible, 0},
    {19, 1, 1, 1, 4, 0, kImportable | kDestructible, 0},
    {20, 1, 1, 1, 2, 0, kImportEnemy | kHeavyImpact, 8},
    {21, 1, 1, 1, 3, 0, kImportable | kTouchPickup | kObjective, 0},
    {22, 1, 1, 2, 8, 0, 0, 0},
    {23, 1, 1, 2, 6, 0, 0, 0},
    {24, 1, 1, 1, 4, 0, kImportable | kDestructible, 0},
    {25, 1, 1, 1, 4, 0, kImportTaken, 0},
    {26, 1, 1, 1, 4, 0, kImportTaken, 0},
    {27, 1, 1, 2, 8, 0, 0, 0},
    {28, 1, 1, 1, 4, 0, kDestructible, 0},
    {29, 1, 1, 1, 4, 0, kTouchPickup, 0},
    {30, 1, 1, 1, 4, 0, kImportTaken, 0},
    {31, 1, 2, 1, 4, 0, kTouchPickup, 0},
    {32, 1, 5, 1, 2, 0, kImportable | kDestructible | kHitsPersonal, 8},
    {33, 1, 5, 1, 2, 0, kImportable | kDestructible | kHitsPersonal, 10},
    {34, 1, 1, 2, 7, 0, kDestructible, 0},
    {35, 1, 2, 2, 7, 0, 0, 0},
    {36, 1, 1, 2, 7, 0, 0, 0},
    {37, 1, 1, 2, 7, 0, 0, 0},
    {38, 1, 6, 2, 7, 0, 0, 0},
    {39, 1, 1, 2, 7, 0, 0, 0},
    {40, 1, 1, 1, 4, 0, kImportTaken, 0},
    {41, 1, 1, 2, 7, 0, 0, 0},
    {42, 1, 1, 2, 7, 0, 0, 0},
    {44, 1, 1, 1, 2, 0, kImportable | kDestructible, 6},
    {46, 1, 1, 1, 4, 0, kImportable | kDestructible, 0},
    {47, 2, 2, 1, 1, 1, kImportable, 0},
    {48, 2, 2, 1, 1, 2, 0, 0},
    {49, 1, 1, 1, 3, 0, kImportable | kTouchPickup, 0},
    {50, 1, 1, 1, 3, 0, kImportable | kTouchPickup, 0},
    {51, 1, 1, 1, 3, 0, kImportable | kTouchPickup, 0},
    {52, 1, 2, 2, 8, 0, kDestructible, 0},
    {53, 1, 3, 2, 7, 0, 0, 0},
    {54, 1, 1, 1, 2, 0, kImportable | kDestructible, 20},
    {55, 1, 1, 1, 4, 0, kImportable | kTouchPickup, 0},
    {56, 1, 1, 2, 8, 0, 0, 0},
    {57, 1, 1, 2, 7, 0, 0, 0},
    {58, 1, 1, 2, 7, 0, 0, 0},
    {90, 1, 3, 2, 7, 0, 0, 0},
    {91, 1, 3, 2, 7, 0, 0, 0},
    {92, 1, 3, 2, 7, 0, 0, 0},
    {93, 1, 3, 2, 7, 0, 0, 0},
    {96, 1, 1, 1, 2, 0, kImportable | kDestructible | kHostile | kPopsBalloon, 0},
    {97, 1, 1, 1, 2, 0, kDestructible | kHostile | kPopsBalloon, 0},
    {98, 1, 3, 2, 7, 0, 0, 0},
    {99, 1, 3, 2, 7, 0, 0, 0},
    {100, 1, 3, 2, 7, 0, 0, 0},
    {200, 1, 4, 1, 9, 0, kDestructible, 0},
    {201, 1, 5, 1, 9, 0, kDestructible, 0},
    {202, 1, 5, 1, 9, 0, kDestructible, 0},
    {203, 1, 5, 1, 9, 0, kDestructible, 0},
};

struct ObjectTypeRange {
    int first;
    int last;
};

using ObjectTypeRanges = std::initializer_list<ObjectTypeRange>;

// Objects placed in worlds that move along their path.
constexpr ObjectTypeRanges kWorldMotionTypes = {
    {1, 7},   {12, 13}, {16, 21}, {24, 26}, {28, 33}, {40, 40}, {44, 44}, {46, 51},
    {54, 55}, {96, 97}, {200, 203},
};
// Objects the play rules spawn (effects, shots, trails).
constexpr ObjectTypeRanges kSpawnedMotionTypes = {
    {8, 11},  {14, 15}, {22, 23}, {27, 27}, {34, 39}, {41, 42},
    {52, 53}, {56, 58}, {90, 93}, {98, 100},
};
constexpr ObjectTypeRanges kDefaultPatrolTypes = {
    {2, 4}, {20, 20}, {32, 33}, {44, 44}, {54, 54},
};

constexpr std::uint8_t kUndefinedRole = 3;
constexpr std::uint8_t kUndefinedCategory = 10;
constexpr std::uint8_t kAlternatingSheet = 6;

template <typename Apply>
void ForEachObjectType(ObjectTypeRanges ranges, Apply apply)
{
    for (const ObjectTypeRange& range : ranges) {
        for (int type = range.first; type <= range.last; ++type)
            apply(type);
    }
}

void ApplyRow(ObjectDefinition& definition, const ObjectRow& row)
{
    definition.shape = row.shape;
    definition.sheet = row.sheet;
    definition.role = row.role;
    definition.category = row.category;
    definition.conveyor = row.conveyor;
    definition.importable = (row.flags & kImportable) != 0;
    definition.destructible = (row.flags & kDestructible) != 0;
    definition.hostile = (row.flags & kHostile) != 0;
    definition.heavyImpact = (row.flags & kHeavyImpact) != 0;
    definition.passesOverDucking = (row.flags & kPassesOverDucking) != 0;
    definition.popsBalloon = (row.flags & kPopsBalloon) != 0;
    definition.touchPickup = (row.flags & kTouchPickup) != 0;
    definition.hitsPersonal = (row.flags & kHitsPersonal) != 0;
    definition.objective = (row.flags & kObjective) != 0;
    definition.pathSpan = row.pathSpan;
}

// The first 30 ticks of every 90 draw from the mirvo1 sheet, the rest from
// the element sheet.
std::uint8_t AlternatingSheetAt(std::int32_t phase)
{
    return ((phase % 90) + 90) % 90 <= 29 ? 5 : 1;
}

} // namespace

const ObjectDefinitionRegistry& ObjectDefinitionRegistry::Instance()
{
    static const ObjectDefinitionRegistry registry;
    return registry;
}

ObjectDefinitionRegistry::ObjectDefinitionRegistry()
{
    for (int type = 0; type <= kLastType; ++type) {
        ObjectDefinition& definition = entries_[static_cast<std::size_t>(type)];
        definition.type = static_cast<Def::ObjectType>(type);
        if (type != 0)
            ApplyRow(definition, {type, 1, 1, kUndefinedRole, kUndefinedCategory, 0, 0, 0});
    }
    entries_.back().role = kUndefinedRole;
    entries_.back().category = kUndefinedCategory;
    for (const ObjectRow& row : kObjectRows)
        ApplyRow(entries_.at(static_cast<std::size_t>(row.type)), row);
    ForEachObjectType(kWorldMotionTypes, [this](int type) { entries_.at(type).motionClass = 1; });
    ForEachObjectType(kSpawnedMotionTypes, [this](int type) { entries_.at(type).motionClass = 2; });
    ForEachObjectType(kDefaultPatrolTypes, [this](int type) { entries_.at(type).defaultPatrol = true; });
}

const ObjectDefinition& ObjectDefinitionRegistry::Get(Def::ObjectType type) const
{
    return IsSupported(type) ? entries_[type] : entries_.back();
}

bool ObjectDefinitionRegistry::IsSupported(Def::ObjectType type) const
{
    return type <= kLastType;
}

ResolvedObjectIcon ObjectDefinitionRegistry::Resolve(Def::ObjectType type, std::int32_t phase,
                                                     std::uint16_t iconOverride) const
{
    const ObjectDefinition& definition = Get(type);
    ResolvedObjectIcon resolved{definition, definition.shape, definition.sheet, 0, false};
    if (iconOverride != 0) {
        resolved.icon = iconOverride;
        resolved.sheet = static_cast<std::uint8_t>(ObjectTextureSource::ObjectM);
    } else {
        resolved.icon = ResolveObjectIconFrame(type, phase);
        if (definition.sheet == kAlternatingSheet)
            resolved.sheet = AlternatingSheetAt(phase);
    }
    resolved.visible = resolved.icon >= 0 && resolved.shape != 0;
    return resolved;
}

} // namespace OmbrixDravlin::Game
