#pragma once

#include "game/objects/MobileObjSpec.h"
#include "game/objects/ObjectDefinition.h"
#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/objects/ObjectType.h"

#include <cstdint>

// Object types, categories and sounds that several families of play rules share.
namespace OmbrixDravlin::Game::PlayRules {

inline constexpr Def::ObjectType kTreasureType = 5;
inline constexpr Def::ObjectType kExplosionType = 8;
inline constexpr Def::ObjectType kWreckType = 9;
inline constexpr Def::ObjectType kBigExplosionType = 10;
inline constexpr Def::ObjectType kDoorOpeningType = 22;
inline constexpr Def::ObjectType kShotType = 23;
inline constexpr Def::ObjectType kClearingType = 37;
inline constexpr Def::ObjectType kCrumblingBlockType = 52;
inline constexpr Def::ObjectType kTentacleType = 53;
inline constexpr Def::ObjectType kCreatureType = 54;
inline constexpr Def::ObjectType kLitDynamiteType = 56;
inline constexpr Def::ObjectType kFirstPersonalType = 200;
inline constexpr std::uint8_t kLiftCategory = 1;
inline constexpr std::uint8_t kCrateCategory = 5;
inline constexpr int kBlastSound = 10;
inline constexpr int kShotSound = 52;

inline const ObjectDefinition& DefinitionOf(const MobileObjSpec& object)
{
    return ObjectDefinitionRegistry::Instance().Get(object.type);
}

inline bool IsActiveCrate(const MobileObjSpec& object)
{
    return object.active && DefinitionOf(object).category == kCrateCategory;
}

} // namespace OmbrixDravlin::Game::PlayRules
