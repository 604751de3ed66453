#include "game/objects/ObjectDefinitionRegistry.h"

#include <initializer_list>

namespace OmbrixDravlin::Game {
namespace {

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
constexpr ObjectTypeRanges kImportableTypes = {
    {1, 7},   {12, 13}, {16, 17}, {19, 21}, {24, 26}, {30, 30}, {32, 33}, {40, 40},
    {44, 44}, {46, 47}, {49, 51}, {54, 55}, {96, 96},
};
constexpr ObjectTypeRanges kDefaultPatrolTypes = {
    {2, 4}, {20, 20}, {32, 33}, {44, 44}, {54, 54},
};

template <typename Apply>
void ForEachObjectType(ObjectTypeRanges ranges, Apply apply)
{
    for (const ObjectTypeRange& range : ranges) {
        for (int type = range.first; type <= range.last; ++type)
            apply(type);
    }
}

} // namespace

const ObjectDefinitionRegistry& ObjectDefinitionRegistry::Instance()
{
    static const ObjectDefinitionRegistry registry;
    return registry;
}

ObjectDefinitionRegistry::ObjectDefinitionRegistry()
{
    for (int type = 0; type <= kLastType; ++type)
        entries_[type].type = static_cast<Def::ObjectType>(type);
    ForEachObjectType(kWorldMotionTypes, [this](int type) { entries_.at(type).motionClass = 1; });
    ForEachObjectType(kSpawnedMotionTypes, [this](int type) { entries_.at(type).motionClass = 2; });
    ForEachObjectType(kImportableTypes, [this](int type) { entries_.at(type).importable = true; });
    ForEachObjectType(kDefaultPatrolTypes,
                      [this](int type) { entries_.at(type).defaultPatrol = true; });
}

const ObjectDefinition& ObjectDefinitionRegistry::Get(Def::ObjectType type) const
{
    return IsSupported(type) ? entries_[type] : entries_.back();
}

bool ObjectDefinitionRegistry::IsSupported(Def::ObjectType type) const
{
    return type <= kLastType;
}

} // namespace OmbrixDravlin::Game
