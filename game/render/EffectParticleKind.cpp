#include "game/render/EffectParticleKind.h"

#include <array>

namespace OmbrixDravlin::Game {

namespace {

struct ParticleKindOfType {
    Def::ObjectType type;
    ParticleKind kind;
};

constexpr std::array<ParticleKindOfType, 19> ParticleEmitterTypes{{
    {8, ParticleKind::Rising},
    {9, ParticleKind::Rising},
    {10, ParticleKind::Rising},
    {11, ParticleKind::Rising},
    {14, ParticleKind::Fountain},
    {15, ParticleKind::Fountain},
    {35, ParticleKind::Fountain},
    {98, ParticleKind::Fountain},
    {99, ParticleKind::Fountain},
    {100, ParticleKind::Fountain},
    {39, ParticleKind::Sparkle},
    {41, ParticleKind::Sparkle},
    {42, ParticleKind::Sparkle},
    {57, ParticleKind::Sparkle},
    {58, ParticleKind::Sparkle},
    {90, ParticleKind::Sparkle},
    {91, ParticleKind::Sparkle},
    {92, ParticleKind::Sparkle},
    {93, ParticleKind::Sparkle},
}};

} // namespace

bool EffectParticleKind(Def::ObjectType type, ParticleKind& kind)
{
    for (const ParticleKindOfType& entry : ParticleEmitterTypes) {
        if (entry.type == type) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

} // namespace OmbrixDravlin::Game
