#include "game/render/EffectParticles.h"

#include "game/render/ParticleRandom.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::UvRect;

namespace {

constexpr float ParticleTwoPi = 6.28318530717958647692f;

std::int32_t ContinuousRate(ParticleKind kind, std::int32_t tick)
{
    const bool even = tick % 2 == 0;
    switch (kind) {
    case ParticleKind::Rising:
        return even ? 2 : 1;
    case ParticleKind::Fountain:
        return 2;
    case ParticleKind::Sparkle:
        return even ? 1 : 0;
    default:
        return 0;
    }
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Fills what differs by kind; draws 0 to 3 are already used for direction and spin.
void ShapeParticle(EffectParticle& p, ParticleKind kind, const Vector3& at, const Vector3& d,
    const ParticleRandom& random, int j)
{
    const float r4 = random.Draw(j, 4);
    const float r5 = random.Draw(j, 5);
    const float r6 = random.Draw(j, 6);
    const float r7 = random.Draw(j, 7);
    const float r8 = random.Draw(j, 8);
    switch (kind) {
    case ParticleKind::Rising:
        p.position = at + d * (0.05f + 0.15f * r4);
        p.velocity = d * (0.025f + 0.035f * r5) + Vector3(0.0f, 0.01f, 0.0f);
        p.size = 0.28f + 0.18f * r6;
        p.growth = 0.008f;
        p.gravity = -0.001f;
        p.drag = 0.92f;
        p.lifetime = static_cast<std::int32_t>(14.0f + 12.0f * r7);
        p.glow = 2.5f;
        break;
    case ParticleKind::Fountain:
        p.position = Vector3(at.X + 0.25f * d.X, at.Y + -0.2f, at.Z + 0.25f * d.Z);
        p.velocity = Vector3(0.035f * d.X, 0.07f + 0.06f * r5, 0.035f * d.Z);
        p.size = 0.32f + 0.18f * r6;
        p.growth = -0.003f;
        p.gravity = 0.0085f;
        p.drag = 0.985f;
        p.lifetime = static_cast<std::int32_t>(20.0f + 10.0f * r7);
        p.glow = 1.0f;
        break;
    case ParticleKind::Sparkle:
        p.position = at + d * 0.15f;
        p.velocity = d * 0.02f + Vector3(0.0f, 0.01f, 0.0f);
        p.size = 0.22f + 0.14f * r6;
        p.growth = -0.008f;
        p.gravity = -0.0004f;
        p.drag = 0.95f;
        p.lifetime = static_cast<std::int32_t>(16.0f + 10.0f * r7);
        p.glow = 3.0f;
        break;
    case ParticleKind::Puff: {
        const float s = 0.018f + 0.022f * r5;
        p.position = Vector3(at.X + 0.25f * d.X, at.Y + 0.05f, at.Z + 0.25f * d.Z);
        p.velocity = Vector3(s * d.X, 0.006f + 0.014f * r4, s * d.Z);
        p.size = 0.5f + 0.25f * r6;
        p.growth = 0.012f;
        p.gravity = -0.0004f;
        p.drag = 0.9f;
        p.lifetime = static_cast<std::int32_t>(18.0f + 12.0f * r7);
        p.glow = 1.0f;
        break;
    }
    case ParticleKind::Bubble:
        p.position = Vector3(at.X + 0.12f * d.X, at.Y + 0.0f, at.Z + 0.12f * d.Z);
        p.velocity = Vector3(0.006f * d.X, 0.018f + 0.012f * r5, 0.006f * d.Z);
        p.size = 0.5f + 0.25f * r6;
        p.growth = 0.002f;
        p.gravity = -0.0006f;
        p.drag = 1.0f;
        p.lifetime = static_cast<std::int32_t>(40.0f + 20.0f * r7);
        p.glow = 1.0f;
        p.spin = 0.0f;
        break;
    case ParticleKind::Drift:
        p.position = Vector3(at.X + (0.9f * r4 - 0.45f), at.Y + 0.0f, at.Z + (0.9f * r8 - 0.45f));
        p.velocity = Vector3(0.008f * d.X, 0.02f + 0.02f * r5, 0.008f * d.Z);
        p.size = 0.45f + 0.2f * r6;
        p.growth = -0.006f;
        p.gravity = -0.0002f;
        p.drag = 0.985f;
        p.lifetime = static_cast<std::int32_t>(35.0f + 20.0f * r7);
        p.glow = 3.0f;
        break;
    case ParticleKind::Flash:
        p.position = at + d * 0.1f;
        p.velocity = d * (0.05f + 0.04f * r5);
        p.size = 0.6f + 0.3f * r6;
        p.growth = -0.015f;
        p.gravity = 0.0f;
        p.drag = 0.9f;
        p.lifetime = static_cast<std::int32_t>(18.0f + 10.0f * r7);
        p.glow = 3.5f;
        break;
    }
}

std::uint8_t FadeAlpha(std::int32_t age, std::int32_t lifetime)
{
    const float life = static_cast<float>(age) / static_cast<float>(std::max(lifetime, 1));
    const float fade = life < 0.5f ? 1.0f : std::max(0.0f, 1.0f - 2.0f * (life - 0.5f));
    return static_cast<std::uint8_t>(std::lround(255.0f * fade));
}

SceneBillboardBatch& BatchFor(std::vector<SceneBillboardBatch>& batches, SceneSheet sheet)
{
    for (SceneBillboardBatch& batch : batches) {
        if (batch.sheet == sheet)
            return batch;
    }
    SceneBillboardBatch& added = batches.emplace_back();
    added.sheet = sheet;
    added.alpha = 1.0f;
    return added;
}

} // namespace

void EffectParticles::Clear()
{
    particles.clear();
    lastTick = -1;
    steps = 0;
    frozen = false;
}

void EffectParticles::Advance(std::int32_t tick, bool frozenNow)
{
    frozen = frozenNow;
    if (lastTick < 0 || tick < lastTick) {
        particles.clear();
        lastTick = tick;
        steps = 0;
        return;
    }
    steps = std::min(tick - lastTick, MaxStepsPerAdvance);
    lastTick = tick;
    for (std::int32_t i = 0; i < steps; ++i) {
        StepAll();
        RemoveExpired();
    }
}

std::int32_t EffectParticles::Crossed(std::int32_t period, std::int32_t phase) const
{
    if (period <= 0 || steps <= 0)
        return 0;
    const std::int64_t newest = static_cast<std::int64_t>(lastTick) - phase;
    const std::int64_t before = newest - steps;
    return static_cast<std::int32_t>(FloorDivide(newest, period) - FloorDivide(before, period));
}

void EffectParticles::Feed(
    std::int32_t source, ParticleKind kind, SceneSheet sheet, const UvRect& uv, const Vector3& position)
{
    if (frozen) {
        if (HasParticleOf(source))
            return;
        const std::size_t before = particles.size();
        Emit(source, lastTick, kind, sheet, uv, position, 1, Color::White);
        for (std::size_t k = before; k < particles.size(); ++k)
            particles[k].source = source;
        return;
    }
    // Older ticks' particles are stepped on to where they would stand now.
    for (std::int32_t i = steps - 1; i >= 1; --i) {
        const std::size_t before = particles.size();
        Emit(source, lastTick - i, kind, sheet, uv, position, -1, Color::White);
        for (std::size_t k = before; k < particles.size(); ++k) {
            for (std::int32_t n = 0; n < i; ++n)
                Step(particles[k]);
        }
    }
    if (steps > 0)
        Emit(source, lastTick, kind, sheet, uv, position, -1, Color::White);
}

void EffectParticles::Burst(ParticleKind kind, std::int32_t id, SceneSheet sheet, const UvRect& uv,
    const Vector3& position, std::int32_t count, const Color& color)
{
    if (steps <= 0 || count <= 0)
        return;
    // Wraps rather than overflows for identifiers near the top of the range.
    const auto key = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) + BurstKeyOffset);
    Emit(key, lastTick, kind, sheet, uv, position, count, color);
}

void EffectParticles::Emit(std::int32_t key, std::int32_t tick, ParticleKind kind, SceneSheet sheet,
    const UvRect& uv, const Vector3& position, std::int32_t count, const Color& color)
{
    if (particles.size() >= MaxParticles)
        return;
    const std::int32_t n = count >= 0 ? count : ContinuousRate(kind, tick);
    if (n <= 0)
        return;
    const ParticleRandom random(key, tick);
    for (std::int32_t j = 0; j < n; ++j) {
        EffectParticle p;
        p.sheet = sheet;
        p.uv = uv;
        p.color = color;
        p.source = count < 0 ? key : -1;

        const float y = 2.0f * random.Draw(j, 0) - 1.0f;
        const float rho = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float theta = ParticleTwoPi * random.Draw(j, 1);
        const Vector3 d(rho * std::cos(theta), y, rho * std::sin(theta));
        p.angle = ParticleTwoPi * random.Draw(j, 2);
        p.spin = 0.24f * random.Draw(j, 3) - 0.12f;
        ShapeParticle(p, kind, position, d, random, j);
        particles.push_back(p);
    }
}

void EffectParticles::Append(
    std::vector<SceneBillboardBatch>& batches, const Vector3& right, const Vector3& up, float lag) const
{
    for (const EffectParticle& p : particles) {
        SceneBillboardBatch& batch = BatchFor(batches, p.sheet);
        const float t = HeldStill(p) ? 0.0f : lag;
        SceneQuad& quad = batch.quads.emplace_back();
        quad.position = Vector3(p.position.X - p.velocity.X * t, p.position.Y - p.velocity.Y * t,
            p.position.Z - p.velocity.Z * t);
        const float s = std::max(0.01f, p.size - p.growth * t);
        quad.size = Vector2(s, s);
        quad.right = right;
        quad.up = up;
        quad.uv = p.uv;
        quad.rotation = p.angle - p.spin * t;
        quad.color = Color(p.color.getRProperty(), p.color.getGProperty(), p.color.getBProperty(),
            FadeAlpha(p.age, p.lifetime));
        quad.glow = p.glow;
    }
}

void EffectParticles::Step(EffectParticle& p)
{
    p.velocity *= p.drag;
    p.velocity.Y -= p.gravity;
    p.position += p.velocity;
    p.age += 1;
    p.size = std::max(0.02f, p.size + p.growth);
    p.angle += p.spin;
}

bool EffectParticles::HeldStill(const EffectParticle& particle) const { return frozen && particle.source >= 0; }

bool EffectParticles::HasParticleOf(std::int32_t source) const
{
    return std::any_of(
        particles.begin(), particles.end(), [source](const EffectParticle& p) { return p.source == source; });
}

void EffectParticles::StepAll()
{
    for (EffectParticle& p : particles) {
        if (!HeldStill(p))
            Step(p);
    }
}

void EffectParticles::RemoveExpired()
{
    std::erase_if(particles, [](const EffectParticle& p) { return p.age >= p.lifetime; });
}

} // namespace OmbrixDravlin::Game
