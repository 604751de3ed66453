#include "game/objects/interaction/InteractionSystem.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <vector>

namespace OmbrixDravlin::Game {
namespace {

class VoyageTest : public testing::Test {
protected:
    std::vector<int> Channels() const
    {
        std::vector<int> channels;
        for (const SoundRequest& request : sound.RequestLog())
            channels.push_back(request.channel);
        return channels;
    }

    void Begin(VoyageKind kind, std::int32_t icon = 1)
    {
        system.BeginVoyage(runtime, kind, icon, false, 100.0f, 50.0f, 430.0f, 430.0f, sound, 0.0f, 0.0f, 0.0f);
    }

    WorldRuntime runtime;
    InteractionSystem system;
    Sound sound{[] { return std::int64_t{0}; }};
};

TEST_F(VoyageTest, DurationFollowsTheHudDistance)
{
    Begin(VoyageKind::Key1);
    EXPECT_EQ(system.voyageDuration, 71.0f);
    EXPECT_EQ(system.VoyageDrawX(), 100.0f);
    for (int step = 0; step < 70; ++step)
        system.TickVoyage(0.05f, runtime, sound);
    EXPECT_EQ(system.voyageKind, VoyageKind::Key1) << "71 steps, 3.55 s";
    system.TickVoyage(0.05f, runtime, sound);
    EXPECT_EQ(system.voyageKind, VoyageKind::None);
    EXPECT_EQ(system.keyHeld[0], 1);
}

TEST_F(VoyageTest, NewVoyageGrantsTheOneInFlightFirst)
{
    system.treasureTotal = 5;
    Begin(VoyageKind::Key2);
    Begin(VoyageKind::Treasure);
    EXPECT_EQ(system.keyHeld[1], 1);
    EXPECT_EQ(Channels(), (std::vector<int>{11, 3, 11}));
    EXPECT_EQ(system.voyageKind, VoyageKind::Treasure);
}

TEST_F(VoyageTest, RewardsByKind)
{
    struct RewardCase {
        VoyageKind kind;
        std::int32_t livesBefore;
        int beginSound;
        bool rewardSound;
    };
    const RewardCase cases[] = {
        {VoyageKind::ExtraLife, 3, 12, true},
        {VoyageKind::ExtraLife, 10, 12, true},
        {VoyageKind::Dynamite, 3, 60, true},
        {VoyageKind::PersonalObject, 3, 60, true},
        {VoyageKind::PickupWithoutReward, 3, 54, true},
        {VoyageKind::KeyToDoor, 3, -1, false},
        {VoyageKind::LifeSpent, 3, 9, false},
    };
    for (const RewardCase& c : cases) {
        InteractionSystem fresh;
        Sound quiet([] { return std::int64_t{0}; });
        fresh.lives = c.livesBefore;
        fresh.BeginVoyage(runtime, c.kind, 1, false, 0.0f, 0.0f, 10.0f, 0.0f, quiet, 0.0f, 0.0f, 0.0f);
        fresh.ApplyVoyageReward(runtime, quiet);
        std::vector<int> expected;
        if (c.beginSound >= 0)
            expected.push_back(c.beginSound);
        if (c.rewardSound)
            expected.push_back(3);
        std::vector<int> channels;
        for (const SoundRequest& request : quiet.RequestLog())
            channels.push_back(request.channel);
        const int label = static_cast<int>(c.kind);
        EXPECT_EQ(channels, expected) << label;
        EXPECT_EQ(fresh.voyageKind, VoyageKind::None) << label;
        if (c.kind == VoyageKind::ExtraLife) {
            EXPECT_EQ(fresh.lives, c.livesBefore == 10 ? 10 : c.livesBefore + 1);
            EXPECT_EQ(fresh.livesFound, 1);
        }
        if (c.kind == VoyageKind::LifeSpent) {
            EXPECT_EQ(fresh.lives, 2) << "spent when the voyage begins";
        }
        EXPECT_EQ(fresh.dynamiteCount, c.kind == VoyageKind::Dynamite ? 1 : 0);
        EXPECT_EQ(fresh.persoCount, c.kind == VoyageKind::PersonalObject ? 1 : 0);
    }
}

TEST_F(VoyageTest, LastTreasureSoundsDifferentlyAndItsArrivalOpensDoors)
{
    runtime.world->setBlock(3, 4, 5, Worlds::Block::ofType(421));
    system.treasureTotal = 1;
    Begin(VoyageKind::Treasure);
    system.ApplyVoyageReward(runtime, sound);
    EXPECT_EQ(system.treasuresCollected, 1);
    EXPECT_TRUE(runtime.world->getBlock(3, 4, 5).isAir());
    EXPECT_EQ(Channels(), (std::vector<int>{19, 33, 3}));
}

TEST_F(VoyageTest, RisingSparkleCyclesItsIconOnEvenSteps)
{
    system.BeginVoyage(runtime, VoyageKind::RisingSparkle, 240, false, 0.0f, 0.0f, 0.0f, -300.0f, sound, 0, 0, 0);
    std::vector<std::int32_t> icons;
    for (int step = 1; step <= 6; ++step) {
        system.TickVoyage(0.05f, runtime, sound);
        icons.push_back(system.voyageIcon);
    }
    EXPECT_EQ(icons, (std::vector<std::int32_t>{240, 241, 241, 230, 230, 231})) << "wraps after 241";
}

TEST_F(VoyageTest, LavaAscentHidesItsIconThenStopsShortOfItsTarget)
{
    system.BeginVoyage(runtime, VoyageKind::LavaAscent, 1, false, 0.0f, 0.0f, 100.0f, 0.0f, sound, 0, 0, 0);
    EXPECT_EQ(system.voyageDuration, 50.0f);
    system.voyageTime = 30.0f;
    EXPECT_FALSE(system.VoyageIconVisible());
    system.voyageTime = 49.9f;
    EXPECT_TRUE(system.VoyageIconVisible());
    EXPECT_NEAR(system.VoyageDrawX(), 39.8f, 1e-3f);
    const std::size_t before = runtime.moveObjects.size();
    system.TickVoyage(0.1f, runtime, sound);
    EXPECT_EQ(runtime.moveObjects.size(), before + 1) << "a puff on every tick";
    EXPECT_EQ(system.voyageKind, VoyageKind::None);
}

TEST_F(VoyageTest, RequestsRaiseOneVoyageEvent)
{
    system.RequestVoyage(VoyageKind::KeyToDoor, 214, false, 1, 2, 3, 520, 418, false);
    system.RequestClear2Ascend(4, 5, 6);
    ASSERT_EQ(system.events.size(), 1u);
    const InteractionEvent& event = system.events[0];
    EXPECT_EQ(event.voyageKind, VoyageKind::RisingSparkle);
    EXPECT_TRUE(event.rising);
    EXPECT_EQ(event.riseHeight, 300.0f);
    EXPECT_TRUE(event.worldPos.Equals({4, 5, 6}));
}

} // namespace
} // namespace OmbrixDravlin::Game
