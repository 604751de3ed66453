#include "game/worlds/MobileObjSpecBuilder.h"

namespace OmbrixDravlin::Game {
namespace {

constexpr Def::ObjectType kFixedStopType = 54;
constexpr float kFixedStopTime = 152.0f;
constexpr float kGridToWorldOffset = 50.0f;

}  // namespace

float EffectiveStopTime(Def::ObjectType type, float stopTime)
{
    return type == kFixedStopType ? kFixedStopTime : stopTime;
}

MobileObjSpec MobileObjSpecFromRecord(const MoveObjectRecord& record)
{
    using Microsoft::Xna::Framework::Vector3;
    MobileObjSpec spec;
    spec.type = record.type;
    spec.iconOverride = record.icon;
    spec.start = Vector3(record.startX - kGridToWorldOffset, record.startY, record.startZ - kGridToWorldOffset);
    spec.end = Vector3(record.endX - kGridToWorldOffset, record.endY, record.endZ - kGridToWorldOffset);
    spec.moveScale = record.auxValue;
    spec.age = 0.0f;
    spec.position = spec.start;
    spec.active = true;
    spec.travelOutTime = record.stepAdvance;
    spec.travelBackTime = record.stepRecede;
    spec.waitAtStartTime = EffectiveStopTime(record.type, record.timeStopStart);
    spec.waitAtEndTime = EffectiveStopTime(record.type, record.timeStopEnd);
    spec.patrolPhase = 1;
    spec.phaseTime = 0.0f;
    spec.firedByHero = false;
    return spec;
}

}  // namespace OmbrixDravlin::Game
