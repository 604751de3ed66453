#include "game/render/ParticleRandom.h"

namespace OmbrixDravlin::Game {

ParticleRandom::ParticleRandom(std::int32_t key, std::int32_t tick)
    : seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(key)) * 0x9E3779B97F4A7C15ull
           ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(tick)) * 0xC2B2AE3D27D4EB4Full)
{
}

float ParticleRandom::Draw(int particle, int draw) const
{
    const std::uint64_t slot = static_cast<std::uint64_t>(131 * static_cast<std::int64_t>(particle) + draw);
    const std::uint64_t bits = Mix(seed ^ (slot * 0x165667B19E3779F9ull)) >> 40;
    return static_cast<float>(bits) / 16777216.0f;
}

std::uint64_t ParticleRandom::Mix(std::uint64_t value)
{
    value ^= value >> 30;
    value *= 0xBF58476D1CE4E5B9ull;
    value ^= value >> 27;
    value *= 0x94D049BB133111EBull;
    value ^= value >> 31;
    return value;
}

} // namespace OmbrixDravlin::Game
