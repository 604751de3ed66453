#include "game/render/EffectParticleKind.h"
#include "game/render/EffectParticles.h"
#include "game/render/ParticleRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::EffectParticle;
using OmbrixDravlin::Game::EffectParticleKind;
using OmbrixDravlin::Game::EffectParticles;
using OmbrixDravlin::Game::ParticleKind;
using OmbrixDravlin::Game::ParticleRandom;
using OmbrixDravlin::Game::SceneBillboardBatch;
using VraEngine::Graphics::UvRect;

const UvRect ParticleTestUv{0.25f, 0.5f, 0.375f, 0.625f};
const Vector3 ParticleTestOrigin(10.0f, 20.0f, 30.0f);
const Color ParticleTestWhite(255, 255, 255, 255);

EffectParticles AdvancedFromTo(std::int32_t from, std::int32_t to, bool frozen = false)
{
    EffectParticles system;
    system.Advance(from, false);
    system.Advance(to, frozen);
    return system;
}

void FeedSource(EffectParticles& system, std::int32_t source, ParticleKind kind)
{
    system.Feed(source, kind, 2, ParticleTestUv, ParticleTestOrigin);
}

void ExpectSameParticle(const EffectParticle& a, const EffectParticle& b)
{
    EXPECT_EQ(a.position.X, b.position.X);
    EXPECT_EQ(a.position.Y, b.position.Y);
    EXPECT_EQ(a.position.Z, b.position.Z);
    EXPECT_EQ(a.velocity.X, b.velocity.X);
    EXPECT_EQ(a.velocity.Y, b.velocity.Y);
    EXPECT_EQ(a.velocity.Z, b.velocity.Z);
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.angle, b.angle);
    EXPECT_EQ(a.age, b.age);
    EXPECT_EQ(a.lifetime, b.lifetime);
    EXPECT_EQ(a.source, b.source);
}

TEST(ParticleRandomTest, MixIsTheSplitMix64Finaliser)
{
    // The first output of SplitMix64 seeded with zero.
    EXPECT_EQ(ParticleRandom::Mix(0x9E3779B97F4A7C15ull), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(ParticleRandom::Mix(0), 0u);
}

TEST(ParticleRandomTest, DrawsDependOnKeyTickAndSlotOnly)
{
    const ParticleRandom random(7, 1234);
    // Slot 131 j + m: particle 1's first draw is particle 0's draw 131.
    EXPECT_EQ(random.Draw(1, 0), random.Draw(0, 131));
    EXPECT_EQ(random.Draw(3, 5), ParticleRandom(7, 1234).Draw(3, 5));
    EXPECT_NE(random.Draw(0, 0), ParticleRandom(8, 1234).Draw(0, 0));
    EXPECT_NE(random.Draw(0, 0), ParticleRandom(7, 1235).Draw(0, 0));
    // Negative keys and ticks are taken as their unsigned 32-bit patterns.
    EXPECT_EQ(ParticleRandom(-1, -2).Draw(0, 0), ParticleRandom(-1, -2).Draw(0, 0));
    for (int j = 0; j < 200; ++j) {
        const float value = ParticleRandom(-1, j).Draw(j, 8);
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
    }
}

TEST(EffectParticleKindTest, EmittingTypesAndOthers)
{
    struct Case {
        int type;
        std::optional<ParticleKind> kind;
    };
    const std::vector<Case> cases = {
        {8, ParticleKind::Rising}, {11, ParticleKind::Rising}, {14, ParticleKind::Fountain},
        {15, ParticleKind::Fountain}, {35, ParticleKind::Fountain}, {98, ParticleKind::Fountain},
        {100, ParticleKind::Fountain}, {39, ParticleKind::Sparkle}, {41, ParticleKind::Sparkle},
        {58, ParticleKind::Sparkle}, {90, ParticleKind::Sparkle}, {93, ParticleKind::Sparkle},
        {0, std::nullopt}, {7, std::nullopt}, {12, std::nullopt}, {40, std::nullopt}, {101, std::nullopt},
        {255, std::nullopt},
    };
    for (const Case& c : cases) {
        ParticleKind kind = ParticleKind::Flash;
        const bool emits = EffectParticleKind(static_cast<std::uint8_t>(c.type), kind);
        EXPECT_EQ(emits, c.kind.has_value()) << "type " << c.type;
        if (c.kind)
            EXPECT_EQ(kind, *c.kind) << "type " << c.type;
        else
            EXPECT_EQ(kind, ParticleKind::Flash) << "type " << c.type << " must leave the kind alone";
    }
}

TEST(EffectParticlesTest, FirstAdvanceOnlyRecordsTheTick)
{
    EffectParticles system;
    system.Advance(50, false);
    EXPECT_EQ(system.LastTick(), 50);
    EXPECT_EQ(system.Steps(), 0);
    EXPECT_EQ(system.Crossed(1, 0), 0);
    FeedSource(system, 3, ParticleKind::Fountain);
    system.Burst(ParticleKind::Flash, 1, 0, ParticleTestUv, ParticleTestOrigin, 5, ParticleTestWhite);
    EXPECT_TRUE(system.Particles().empty());
}

TEST(EffectParticlesTest, ContinuousRatesPerKindAndTickParity)
{
    struct Case {
        ParticleKind kind;
        std::int32_t tick;
        std::size_t emitted;
    };
    const std::vector<Case> cases = {
        {ParticleKind::Rising, 20, 2}, {ParticleKind::Rising, 21, 1}, {ParticleKind::Fountain, 20, 2},
        {ParticleKind::Fountain, 21, 2}, {ParticleKind::Sparkle, 20, 1}, {ParticleKind::Sparkle, 21, 0},
        {ParticleKind::Puff, 20, 0}, {ParticleKind::Flash, 20, 0},
    };
    for (const Case& c : cases) {
        EffectParticles system = AdvancedFromTo(c.tick - 1, c.tick);
        FeedSource(system, 4, c.kind);
        EXPECT_EQ(system.Particles().size(), c.emitted) << "kind " << int(c.kind) << " tick " << c.tick;
        for (const EffectParticle& p : system.Particles())
            EXPECT_EQ(p.source, 4);
    }
}

TEST(EffectParticlesTest, SparkleFedOnOddTicksOnlyNeverEmits)
{
    EffectParticles system;
    system.Advance(1, false);
    for (std::int32_t tick = 3; tick < 100; tick += 2) {
        system.Advance(tick, false);
        system.Advance(tick, false);  // no tick passed: nothing to catch up
        FeedSource(system, 9, ParticleKind::Sparkle);
    }
    EXPECT_TRUE(system.Particles().empty());
}

TEST(EffectParticlesTest, LongPauseSimulatesSixtyTicks)
{
    EffectParticles system = AdvancedFromTo(1000, 1100);
    EXPECT_EQ(system.Steps(), 60);
    // Ticks 1041..1100 hold the multiples of 9 from 1044 to 1098.
    EXPECT_EQ(system.Crossed(9, 0), 7);
}

TEST(EffectParticlesTest, CrossedCountsMomentsOfThePeriod)
{
    struct Case {
        std::int32_t from;
        std::int32_t to;
        std::int32_t period;
        std::int32_t phase;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {10, 13, 4, 0, 1},  // tick 12
        {12, 16, 4, 0, 1},  // tick 16, not tick 12
        {12, 16, 4, 1, 1},  // tick 13
        {10, 13, 0, 0, 0},
        {10, 13, -4, 0, 0},
        {10, 10, 1, 0, 0},
        {0, 5, 1, 0, 5},
        {2, 5, 4, 7, 1},  // phase past the tick: tick 3
        {0, 3, 2, -1, 2},  // ticks 1 and 3
    };
    for (const Case& c : cases) {
        const EffectParticles system = AdvancedFromTo(c.from, c.to);
        EXPECT_EQ(system.Crossed(c.period, c.phase), c.expected)
            << c.from << "->" << c.to << " period " << c.period << " phase " << c.phase;
    }
}

TEST(EffectParticlesTest, SameSourceAndTickGiveTheSameParticles)
{
    EffectParticles a = AdvancedFromTo(99, 100);
    EffectParticles b = AdvancedFromTo(99, 100);
    FeedSource(a, 5, ParticleKind::Fountain);
    FeedSource(b, 5, ParticleKind::Fountain);
    ASSERT_EQ(a.Particles().size(), 2u);
    ASSERT_EQ(b.Particles().size(), 2u);
    ExpectSameParticle(a.Particles()[0], b.Particles()[0]);
    ExpectSameParticle(a.Particles()[1], b.Particles()[1]);
    EXPECT_NE(a.Particles()[0].velocity.Y, a.Particles()[1].velocity.Y);

    EffectParticles otherSource = AdvancedFromTo(99, 100);
    FeedSource(otherSource, 6, ParticleKind::Fountain);
    EXPECT_NE(otherSource.Particles()[0].velocity.Y, a.Particles()[0].velocity.Y);

    EffectParticles otherTick = AdvancedFromTo(100, 101);
    FeedSource(otherTick, 5, ParticleKind::Fountain);
    EXPECT_NE(otherTick.Particles()[0].velocity.Y, a.Particles()[0].velocity.Y);
}

TEST(EffectParticlesTest, CatchUpMatchesFeedingEveryTick)
{
    EffectParticles caughtUp = AdvancedFromTo(10, 13);
    FeedSource(caughtUp, 21, ParticleKind::Fountain);

    EffectParticles everyTick;
    everyTick.Advance(10, false);
    for (std::int32_t tick = 11; tick <= 13; ++tick) {
        everyTick.Advance(tick, false);
        FeedSource(everyTick, 21, ParticleKind::Fountain);
    }

    ASSERT_EQ(caughtUp.Particles().size(), 6u);
    ASSERT_EQ(everyTick.Particles().size(), 6u);
    const std::vector<std::int32_t> ages = {2, 2, 1, 1, 0, 0};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(caughtUp.Particles()[k].age, ages[k]);
        ExpectSameParticle(caughtUp.Particles()[k], everyTick.Particles()[k]);
    }
}

TEST(EffectParticlesTest, EachKindHasItsOwnShape)
{
    struct Case {
        ParticleKind kind;
        float glow;
        float drag;
        float gravity;
        std::int32_t shortest;
        std::int32_t longest;
    };
    const std::vector<Case> cases = {
        {ParticleKind::Rising, 2.5f, 0.92f, -0.001f, 14, 25},
        {ParticleKind::Fountain, 1.0f, 0.985f, 0.0085f, 20, 29},
        {ParticleKind::Sparkle, 3.0f, 0.95f, -0.0004f, 16, 25},
        {ParticleKind::Puff, 1.0f, 0.9f, -0.0004f, 18, 29},
        {ParticleKind::Bubble, 1.0f, 1.0f, -0.0006f, 40, 59},
        {ParticleKind::Drift, 3.0f, 0.985f, -0.0002f, 35, 54},
        {ParticleKind::Flash, 3.5f, 0.9f, 0.0f, 18, 27},
    };
    for (const Case& c : cases) {
        EffectParticles system = AdvancedFromTo(0, 1);
        system.Burst(c.kind, 3, 1, ParticleTestUv, ParticleTestOrigin, 40, ParticleTestWhite);
        ASSERT_EQ(system.Particles().size(), 40u);
        for (const EffectParticle& p : system.Particles()) {
            EXPECT_EQ(p.glow, c.glow) << int(c.kind);
            EXPECT_EQ(p.drag, c.drag) << int(c.kind);
            EXPECT_EQ(p.gravity, c.gravity) << int(c.kind);
            EXPECT_GE(p.lifetime, c.shortest) << int(c.kind);
            EXPECT_LE(p.lifetime, c.longest) << int(c.kind);
            EXPECT_EQ(p.source, -1);
            EXPECT_EQ(p.age, 0);
            if (c.kind == ParticleKind::Bubble)
                EXPECT_EQ(p.spin, 0.0f);
            else
                EXPECT_TRUE(p.spin >= -0.12f && p.spin < 0.12f) << p.spin;
        }
    }
}

TEST(EffectParticlesTest, SparklesStartOnASphereAroundTheSource)
{
    EffectParticles system = AdvancedFromTo(0, 1);
    system.Emit(77, 1, ParticleKind::Sparkle, 0, ParticleTestUv, ParticleTestOrigin, 50, ParticleTestWhite);
    for (const EffectParticle& p : system.Particles()) {
        const float dx = p.position.X - ParticleTestOrigin.X;
        const float dy = p.position.Y - ParticleTestOrigin.Y;
        const float dz = p.position.Z - ParticleTestOrigin.Z;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 0.15f, 1e-4f);
    }
}

TEST(EffectParticlesTest, UnknownKindKeepsTheDefaults)
{
    EffectParticles system = AdvancedFromTo(0, 1);
    system.Emit(1, 1, static_cast<ParticleKind>(9), 4, ParticleTestUv, ParticleTestOrigin, 1, ParticleTestWhite);
    ASSERT_EQ(system.Particles().size(), 1u);
    const EffectParticle& p = system.Particles()[0];
    EXPECT_EQ(p.position.X, 0.0f);
    EXPECT_EQ(p.position.Y, 0.0f);
    EXPECT_EQ(p.size, 0.4f);
    EXPECT_EQ(p.lifetime, 30);
    EXPECT_EQ(p.sheet, 4);
}

TEST(EffectParticlesTest, BurstKeepsColourAndFadesOverTheSecondHalf)
{
    const Color tint(200, 100, 50, 255);
    EffectParticles system;
    system.Advance(0, false);
    system.Advance(1, false);
    system.Burst(ParticleKind::Flash, 8, 3, ParticleTestUv, ParticleTestOrigin, 24, tint);
    ASSERT_EQ(system.Particles().size(), 24u);
    const std::vector<EffectParticle> born = system.Particles();

    for (std::int32_t tick = 2; !system.Particles().empty(); ++tick) {
        std::vector<SceneBillboardBatch> batches;
        system.Append(batches, Vector3(1, 0, 0), Vector3(0, 1, 0), 0.0f);
        ASSERT_EQ(batches.size(), 1u);
        ASSERT_EQ(batches[0].quads.size(), system.Particles().size());
        for (std::size_t k = 0; k < system.Particles().size(); ++k) {
            const EffectParticle& p = system.Particles()[k];
            const Color drawn = batches[0].quads[k].color;
            EXPECT_EQ(drawn.getRProperty(), 200);
            EXPECT_EQ(drawn.getGProperty(), 100);
            EXPECT_EQ(drawn.getBProperty(), 50);
            const double life = double(p.age) / p.lifetime;
            const double expected = life < 0.5 ? 255.0 : 255.0 * (1.0 - 2.0 * (life - 0.5));
            EXPECT_NEAR(drawn.getAProperty(), expected, 0.51) << "age " << p.age << " of " << p.lifetime;
        }
        system.Advance(tick, false);
        ASSERT_LT(tick, 40) << "flash particles live at most 27 ticks";
    }
}

TEST(EffectParticlesTest, EmissionStopsAtTheCap)
{
    struct Case {
        std::int32_t before;
        std::size_t after;
    };
    const std::vector<Case> cases = {{1499, 1509}, {1500, 1500}, {1600, 1600}};
    for (const Case& c : cases) {
        EffectParticles system = AdvancedFromTo(0, 1);
        system.Burst(ParticleKind::Bubble, 1, 0, ParticleTestUv, ParticleTestOrigin, c.before, ParticleTestWhite);
        system.Burst(ParticleKind::Bubble, 2, 0, ParticleTestUv, ParticleTestOrigin, 10, ParticleTestWhite);
        FeedSource(system, 5, ParticleKind::Fountain);
        EXPECT_EQ(system.Particles().size(), c.after + (c.after < 1500 ? 2 : 0)) << c.before;
    }
}

TEST(EffectParticlesTest, GoingBackInTicksRemovesEveryParticle)
{
    EffectParticles system = AdvancedFromTo(8, 9);
    system.Burst(ParticleKind::Bubble, 1, 0, ParticleTestUv, ParticleTestOrigin, 10, ParticleTestWhite);
    system.Advance(5, false);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_EQ(system.Steps(), 0);
    EXPECT_EQ(system.LastTick(), 5);
}

TEST(EffectParticlesTest, ClearForgetsTheTick)
{
    EffectParticles system = AdvancedFromTo(8, 9, true);
    FeedSource(system, 1, ParticleKind::Rising);
    system.Clear();
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_EQ(system.LastTick(), -1);
    EXPECT_FALSE(system.Frozen());
    system.Advance(20, false);
    EXPECT_EQ(system.Steps(), 0);
}

TEST(EffectParticlesTest, FrozenSourceShowsOneStillParticleWhileBurstsPlayOut)
{
    EffectParticles system = AdvancedFromTo(10, 11, true);
    FeedSource(system, 42, ParticleKind::Rising);
    FeedSource(system, 42, ParticleKind::Rising);
    system.Burst(ParticleKind::Bubble, 1, 0, ParticleTestUv, ParticleTestOrigin, 1, ParticleTestWhite);
    ASSERT_EQ(system.Particles().size(), 2u);
    const EffectParticle fed = system.Particles()[0];
    EXPECT_EQ(fed.source, 42);
    const float burstY = system.Particles()[1].position.Y;

    system.Advance(15, true);
    FeedSource(system, 42, ParticleKind::Rising);
    ASSERT_EQ(system.Particles().size(), 2u);
    ExpectSameParticle(system.Particles()[0], fed);
    EXPECT_EQ(system.Particles()[1].age, 4);
    EXPECT_GT(system.Particles()[1].position.Y, burstY);

    // The still particle is drawn where it stands, whatever the lag.
    std::vector<SceneBillboardBatch> batches;
    system.Append(batches, Vector3(1, 0, 0), Vector3(0, 1, 0), 0.5f);
    EXPECT_EQ(batches[0].quads[0].position.Y, fed.position.Y);

    system.Advance(16, false);
    EXPECT_EQ(system.Particles()[0].age, 1);
    EXPECT_NE(system.Particles()[0].position.Y, fed.position.Y);
}

TEST(EffectParticlesTest, AppendGroupsBySheetAndExtrapolatesBack)
{
    EffectParticles system = AdvancedFromTo(0, 1);
    system.Burst(ParticleKind::Puff, 1, 3, ParticleTestUv, ParticleTestOrigin, 1, ParticleTestWhite);
    system.Burst(ParticleKind::Puff, 2, 5, ParticleTestUv, ParticleTestOrigin, 1, ParticleTestWhite);
    system.Burst(ParticleKind::Puff, 3, 3, ParticleTestUv, ParticleTestOrigin, 1, ParticleTestWhite);

    std::vector<SceneBillboardBatch> batches(1);
    batches[0].sheet = 5;
    batches[0].alpha = 0.25f;
    batches[0].quads.resize(2);
    const Vector3 right(0, 0, 1);
    const Vector3 up(0, 1, 0);
    system.Append(batches, right, up, 0.5f);

    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].quads.size(), 3u);
    EXPECT_EQ(batches[0].alpha, 0.25f);
    EXPECT_EQ(batches[1].sheet, 3);
    EXPECT_EQ(batches[1].alpha, 1.0f);
    ASSERT_EQ(batches[1].quads.size(), 2u);

    const EffectParticle& p = system.Particles()[0];
    const auto& quad = batches[1].quads[0];
    EXPECT_FLOAT_EQ(quad.position.Y, p.position.Y - p.velocity.Y * 0.5f);
    EXPECT_FLOAT_EQ(quad.size.X, p.size - p.growth * 0.5f);
    EXPECT_FLOAT_EQ(quad.rotation, p.angle - p.spin * 0.5f);
    EXPECT_EQ(quad.right.Z, 1.0f);
    EXPECT_EQ(quad.uv.left, ParticleTestUv.left);
    EXPECT_EQ(quad.glow, p.glow);
    EXPECT_EQ(quad.color.getAProperty(), 255);
}

TEST(EffectParticlesTest, DrawnSizeNeverGoesBelowTheFloor)
{
    EffectParticles system = AdvancedFromTo(0, 1);
    system.Burst(ParticleKind::Puff, 1, 0, ParticleTestUv, ParticleTestOrigin, 5, ParticleTestWhite);
    std::vector<SceneBillboardBatch> batches;
    system.Append(batches, Vector3(1, 0, 0), Vector3(0, 1, 0), 1000.0f);
    for (const auto& quad : batches[0].quads) {
        EXPECT_EQ(quad.size.X, 0.01f);
        EXPECT_EQ(quad.size.Y, 0.01f);
    }
}

} // namespace
