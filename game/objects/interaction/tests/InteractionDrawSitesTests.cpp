#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/UniformIntegerDraw.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Vector3;

constexpr float kDrawSiteTick = 1.0f / 60.0f;
constexpr std::uint32_t kDrawSiteSeed = 20261217u;

// One small world per case, its generator seeded like a mission's; the hero
// stands at the origin on the floor.
struct DrawSiteWorld {
    DrawSiteWorld()
    {
        system.rng.seed(kDrawSiteSeed);
        input.heroY = 1.0f;
        input.heroPresent = true;
    }

    MobileObjSpec& Add(Def::ObjectType type, Vector3 at)
    {
        runtime.moveObjects.push_back(InteractionSystem::SpawnedRecord(type, at));
        return runtime.moveObjects.back();
    }

    void SetBlock(int x, int y, int z, std::uint16_t type)
    {
        runtime.world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
            static_cast<std::uint16_t>(z), Worlds::Block::ofType(type));
    }

    void Tick()
    {
        runtime.Update(kDrawSiteTick, false);
        system.Update(kDrawSiteTick, runtime, sound, input);
    }

    bool Raised(EventKind kind) const
    {
        return std::any_of(system.events.begin(), system.events.end(),
            [kind](const InteractionEvent& event) { return event.kind == kind; });
    }

    WorldRuntime runtime;
    InteractionSystem system;
    Sound sound{[] { return std::int64_t{0}; }};
    InteractionTickInput input;
};

struct DrawRange {
    std::int32_t low;
    std::int32_t high;
};

constexpr DrawRange kPieceSpeed{0, 9};
constexpr DrawRange kPieceSide{0, 999};
constexpr DrawRange kDeathStyle{0, 1};

struct DrawSiteCase {
    const char* name;
    void (*arrange)(DrawSiteWorld&);
    int ticks;
    std::vector<DrawRange> draws;
    std::size_t pieces;
};

// The generator after the listed ranged draws from the mission seed, and the
// drift of every flying piece those draws decided.
struct ReferenceDraws {
    std::mt19937 generator{kDrawSiteSeed};
    std::vector<float> drifts;
    std::vector<std::int32_t> styles;
};

ReferenceDraws ReplayDraws(const std::vector<DrawRange>& draws)
{
    ReferenceDraws reference;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const std::int32_t value = UniformIntegerDraw(reference.generator, draws[i].low, draws[i].high);
        if (draws[i].high == kPieceSpeed.high && draws[i].low == kPieceSpeed.low && i + 1 < draws.size()) {
            const std::int32_t side = UniformIntegerDraw(reference.generator, kPieceSide.low, kPieceSide.high);
            const auto speed = static_cast<float>(value + 10);
            reference.drifts.push_back(side % 2 != 0 ? -speed : speed);
            ++i;
        } else if (draws[i].high == kDeathStyle.high) {
            reference.styles.push_back(value);
        }
    }
    return reference;
}

TEST(InteractionDrawSitesTest, EachSiteTakesItsDrawsInOrder)
{
    const std::vector<DrawSiteCase> cases = {
        {"cloud flattens a bulldozer, which flies off",
            [](DrawSiteWorld& w) {
                w.input.heroInCloud = true;
                w.Add(4, {1.5f, 0.0f, -1.5f});
            },
            1, {kPieceSpeed, kPieceSide}, 1},
        {"cloud flattens an enemy hero, which leaves no piece",
            [](DrawSiteWorld& w) {
                w.input.heroInCloud = true;
                w.Add(32, {1.5f, 0.0f, 0.0f});
            },
            1, {}, 0},
        {"bulldozer smashing a personal object flies off",
            [](DrawSiteWorld& w) {
                w.Add(201, {10.0f, 1.0f, 0.0f});
                w.Add(4, {10.0f, 1.0f, 0.0f});
            },
            1, {kPieceSpeed, kPieceSide}, 1},
        {"enemy hero smashing a personal object draws nothing",
            [](DrawSiteWorld& w) {
                w.Add(201, {10.0f, 1.0f, 0.0f});
                w.Add(33, {10.0f, 1.0f, 0.0f});
            },
            1, {}, 0},
        {"follower running into a wall explodes and flies off",
            [](DrawSiteWorld& w) {
                w.SetBlock(60, 1, 50, 1);
                w.Add(97, {10.0f, 1.0f, 0.0f});
            },
            1, {kPieceSpeed, kPieceSide}, 1},
        {"follower popping the balloon stays and draws nothing",
            [](DrawSiteWorld& w) {
                w.input.heroOnBalloon = true;
                w.input.heroVulnerable = true;
                w.Add(97, {0.0f, 1.0f, 0.0f});
            },
            1, {}, 0},
        {"follower hitting the hero: its piece first, then the death style",
            [](DrawSiteWorld& w) {
                w.input.heroVulnerable = true;
                w.Add(97, {0.0f, 1.0f, 0.0f});
            },
            1, {kPieceSpeed, kPieceSide, kDeathStyle}, 1},
        {"sleeping follower woken by a jeep dies on it without a kill",
            [](DrawSiteWorld& w) {
                w.input.heroVulnerable = true;
                w.input.heroInGroundVehicle = true;
                w.Add(96, {0.2f, 1.0f, 0.0f});
            },
            1, {kPieceSpeed, kPieceSide}, 1},
        {"creature kills at its stop without a draw",
            [](DrawSiteWorld& w) {
                w.input.heroVulnerable = true;
                w.input.heroOnFoot = true;
                w.Add(54, {0.0f, 1.0f, 0.0f});
            },
            1, {}, 0},
        {"enemy shot kills without a draw",
            [](DrawSiteWorld& w) { w.Add(23, {0.0f, 0.5f, 0.0f}); }, 1, {}, 0},
        {"personal object of another colour kills with one draw",
            [](DrawSiteWorld& w) {
                w.input.heroVulnerable = true;
                w.Add(202, {0.0f, 1.0f, 0.0f});
            },
            1, {kDeathStyle}, 0},
        {"creature of type 3 leaves no piece but the kill draws",
            [](DrawSiteWorld& w) {
                w.input.heroVulnerable = true;
                w.Add(3, {0.0f, 1.0f, 0.0f});
            },
            1, {kDeathStyle}, 0},
        {"two kills in one tick draw in list order",
            [](DrawSiteWorld& w) {
                w.input.heroVulnerable = true;
                w.Add(17, {0.0f, 1.0f, 0.0f});
                w.Add(203, {0.1f, 1.0f, 0.0f});
            },
            1, {kPieceSpeed, kPieceSide, kDeathStyle, kDeathStyle}, 1},
        {"glue refill and extra life are taken without a draw",
            [](DrawSiteWorld& w) {
                w.system.shotAmmo = 3;
                w.Add(29, {0.0f, 1.0f, 0.0f});
                w.Add(6, {0.1f, 1.0f, 0.0f});
            },
            1, {}, 0},
        {"invert power-up flies off when taken",
            [](DrawSiteWorld& w) { w.Add(40, {0.0f, 1.0f, 0.0f}); }, 1, {kPieceSpeed, kPieceSide}, 1},
        {"dynamite blast retires a bulldozer",
            [](DrawSiteWorld& w) {
                w.Add(56, {10.0f, 1.0f, 0.0f}).age = 49.9f;
                w.Add(4, {11.0f, 1.0f, 0.0f});
            },
            1, {kPieceSpeed, kPieceSide}, 1},
        {"a crumbling floor runs its whole cycle, and starts again, without a draw",
            [](DrawSiteWorld& w) {
                w.input.heroVulnerable = true;
                w.SetBlock(50, 0, 50, 364);
            },
            500, {}, 0},
    };
    for (const DrawSiteCase& c : cases) {
        DrawSiteWorld world;
        c.arrange(world);
        for (int tick = 0; tick < c.ticks; ++tick)
            world.Tick();
        const ReferenceDraws reference = ReplayDraws(c.draws);
        EXPECT_EQ(world.system.rng, reference.generator) << c.name;
        ASSERT_EQ(world.system.byeByePieces.size(), c.pieces) << c.name;
        for (std::size_t i = 0; i < c.pieces; ++i)
            EXPECT_EQ(world.system.byeByePieces[i].drift, reference.drifts[i]) << c.name;
        if (!reference.styles.empty()) {
            const auto lock = std::find_if(world.system.events.begin(), world.system.events.end(),
                [](const InteractionEvent& e) { return e.kind == EventKind::DeathLock; });
            ASSERT_NE(lock, world.system.events.end()) << c.name;
            EXPECT_EQ(lock->deathStyle, reference.styles.back()) << c.name << ": the last kill's style stands";
        }
    }
}

// The kill's draw decides the death: 1 chars the hero, sends the sparkle up
// from the killer and plays its sound; 0 is a plain death.
TEST(InteractionDrawSitesTest, DeathStyleDrawDecidesTheSparkle)
{
    bool sawCharred = false;
    bool sawPlain = false;
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        DrawSiteWorld w;
        w.system.rng.seed(seed);
        w.input.heroVulnerable = true;
        w.Add(202, {0.25f, 1.0f, 0.0f});
        w.Tick();
        std::mt19937 reference(seed);
        const std::int32_t style = UniformIntegerDraw(reference, 0, 1);
        sawCharred = sawCharred || style == 1;
        sawPlain = sawPlain || style == 0;

        const auto lock = std::find_if(w.system.events.begin(), w.system.events.end(),
            [](const InteractionEvent& e) { return e.kind == EventKind::DeathLock; });
        ASSERT_NE(lock, w.system.events.end()) << seed;
        EXPECT_EQ(lock->deathStyle, style) << seed;
        EXPECT_EQ(lock->deathFlag, 0) << seed;
        const auto voyage = std::find_if(w.system.events.begin(), w.system.events.end(),
            [](const InteractionEvent& e) { return e.kind == EventKind::Voyage; });
        const std::vector<SoundRequest> log = w.sound.RequestLog();
        const bool sparkleSound =
            std::any_of(log.begin(), log.end(), [](const SoundRequest& r) { return r.channel == 74; });
        EXPECT_EQ(sparkleSound, style == 1) << seed;
        if (style == 1) {
            ASSERT_NE(voyage, w.system.events.end()) << seed;
            EXPECT_EQ(voyage->voyageKind, VoyageKind::RisingSparkle);
            EXPECT_EQ(voyage->voyageIcon, 230);
            EXPECT_TRUE(voyage->rising);
            EXPECT_EQ(voyage->riseHeight, 300.0f);
            EXPECT_EQ(voyage->worldPos.X, 0.25f) << "the sparkle rises from the killer";
        } else {
            EXPECT_EQ(voyage, w.system.events.end()) << seed;
        }
    }
    EXPECT_TRUE(sawCharred && sawPlain) << "the seeds cover both outcomes";
}

} // namespace
} // namespace OmbrixDravlin::Game
