#pragma once

#include "engine/UvRect.h"
#include "framework/math/Color.h"
#include "framework/math/Vector3.h"
#include "game/render/EffectParticle.h"
#include "game/render/ParticleKind.h"
#include "game/render/SceneBillboardBatch.h"
#include "game/render/SceneSheet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

// The CPU particles of the world's effects, simulated in 60 Hz ticks.
class EffectParticles {
public:
    // An emitting call that finds this many particles emits nothing.
    static constexpr std::size_t MaxParticles = 1500;
    // A longer pause is not caught up, so the frame does not stall.
    static constexpr std::int32_t MaxStepsPerAdvance = 60;
    static constexpr std::int32_t BurstKeyOffset = 100000;

    void Clear();
    void Advance(std::int32_t tick, bool frozen);
    // How many ticks t simulated by the last Advance had t = phase (mod period).
    std::int32_t Crossed(std::int32_t period, std::int32_t phase) const;

    void Feed(std::int32_t source, ParticleKind kind, SceneSheet sheet, const VraEngine::Graphics::UvRect& uv,
        const Microsoft::Xna::Framework::Vector3& position);
    void Burst(ParticleKind kind, std::int32_t id, SceneSheet sheet, const VraEngine::Graphics::UvRect& uv,
        const Microsoft::Xna::Framework::Vector3& position, std::int32_t count,
        const Microsoft::Xna::Framework::Color& color);
    // A negative count asks for the kind's continuous rate; such particles belong to the key.
    void Emit(std::int32_t key, std::int32_t tick, ParticleKind kind, SceneSheet sheet,
        const VraEngine::Graphics::UvRect& uv, const Microsoft::Xna::Framework::Vector3& position, std::int32_t count,
        const Microsoft::Xna::Framework::Color& color);

    // Draws each particle extrapolated lag ticks back from its newest state.
    void Append(std::vector<SceneBillboardBatch>& batches, const Microsoft::Xna::Framework::Vector3& right,
        const Microsoft::Xna::Framework::Vector3& up, float lag) const;

    std::int32_t LastTick() const { return lastTick; }
    std::int32_t Steps() const { return steps; }
    bool Frozen() const { return frozen; }
    const std::vector<EffectParticle>& Particles() const { return particles; }

private:
    static void Step(EffectParticle& particle);
    bool HeldStill(const EffectParticle& particle) const;
    bool HasParticleOf(std::int32_t source) const;
    void StepAll();
    void RemoveExpired();

    std::int32_t lastTick = -1;
    std::int32_t steps = 0;
    bool frozen = false;
    std::vector<EffectParticle> particles;
};

} // namespace OmbrixDravlin::Game
