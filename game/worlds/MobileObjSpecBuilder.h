#pragma once

#include "game/objects/MobileObjSpec.h"
#include "game/worlds/MoveObjectRecord.h"

namespace OmbrixDravlin::Game {

// The moving object of a world record: grid positions become world units,
// waiting at the start of its path.
MobileObjSpec MobileObjSpecFromRecord(const MoveObjectRecord& record);

// The stop times an object of the type really waits; type 54 always waits
// 152 steps at both ends.
float EffectiveStopTime(Def::ObjectType type, float stopTime);

}  // namespace OmbrixDravlin::Game
