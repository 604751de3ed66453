#pragma once

#include "game/objects/ObjectType.h"
#include "game/render/ParticleKind.h"

namespace OmbrixDravlin::Game {

// Whether objects of this type emit a continuous stream, and of which kind.
bool EffectParticleKind(Def::ObjectType type, ParticleKind& kind);

} // namespace OmbrixDravlin::Game
