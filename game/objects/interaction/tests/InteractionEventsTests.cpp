#include "game/objects/interaction/InteractionSystem.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

InteractionEvent EventOf(EventKind kind, std::int32_t icon, VoyageKind voyage = VoyageKind::None)
{
    InteractionEvent event;
    event.kind = kind;
    event.voyageKind = voyage;
    event.voyageIcon = icon;
    return event;
}

std::vector<std::pair<EventKind, std::int32_t>> KindsAndIcons(const std::vector<InteractionEvent>& events)
{
    std::vector<std::pair<EventKind, std::int32_t>> summary;
    for (const InteractionEvent& event : events)
        summary.emplace_back(event.kind, event.voyageIcon);
    return summary;
}

TEST(InteractionEventsTest, ReplaceEventDropsEveryEventOfTheKindAndAppends)
{
    InteractionSystem system;
    system.events = {EventOf(EventKind::Voyage, 1), EventOf(EventKind::SmallBlast, 2), EventOf(EventKind::Voyage, 3)};

    system.ReplaceEvent(EventKind::Voyage, EventOf(EventKind::Voyage, 4));

    const std::vector<std::pair<EventKind, std::int32_t>> expected{{EventKind::SmallBlast, 2}, {EventKind::Voyage, 4}};
    EXPECT_EQ(KindsAndIcons(system.events), expected);
    EXPECT_TRUE(system.queuedVoyages.empty()) << "cosmetic voyages are not kept";
}

TEST(InteractionEventsTest, ReplaceEventLeavesOtherKindsInTheirOrder)
{
    InteractionSystem system;
    system.events = {
        EventOf(EventKind::BigBlast, 1), EventOf(EventKind::EnemyNear, 2), EventOf(EventKind::SmallBlast, 3)};

    system.ReplaceEvent(EventKind::EnemyNear, EventOf(EventKind::EnemyNear, 4));

    const std::vector<std::pair<EventKind, std::int32_t>> expected{
        {EventKind::BigBlast, 1}, {EventKind::SmallBlast, 3}, {EventKind::EnemyNear, 4}};
    EXPECT_EQ(KindsAndIcons(system.events), expected);
}

TEST(InteractionEventsTest, OnePickupInATickRaisesItsVoyageAndQueuesNothing)
{
    InteractionSystem system;
    system.BeginTickEvents();
    system.ReplaceEvent(EventKind::Voyage, EventOf(EventKind::Voyage, 20, VoyageKind::Treasure));

    ASSERT_EQ(system.events.size(), 1u);
    EXPECT_EQ(system.events[0].voyageKind, VoyageKind::Treasure);
    EXPECT_TRUE(system.queuedVoyages.empty());
}

// Two treasures touched in one tick: the game begins one voyage per tick, so
// the other must wait for a later tick instead of vanishing with its reward.
TEST(InteractionEventsTest, TwoPickupsInOneTickKeepBothVoyages)
{
    InteractionSystem system;
    system.BeginTickEvents();
    system.ReplaceEvent(EventKind::Voyage, EventOf(EventKind::Voyage, 20, VoyageKind::Treasure));
    system.ReplaceEvent(EventKind::Voyage, EventOf(EventKind::Voyage, 21, VoyageKind::Treasure));

    ASSERT_EQ(system.events.size(), 1u);
    EXPECT_EQ(system.events[0].voyageIcon, 21);
    ASSERT_EQ(system.queuedVoyages.size(), 1u);

    // The game began the first voyage; the queued one waits until it lands.
    system.voyageKind = VoyageKind::Treasure;
    system.BeginTickEvents();
    EXPECT_TRUE(system.events.empty());

    system.voyageKind = VoyageKind::None;
    system.BeginTickEvents();
    ASSERT_EQ(system.events.size(), 1u);
    EXPECT_EQ(system.events[0].kind, EventKind::Voyage);
    EXPECT_EQ(system.events[0].voyageIcon, 20);
    EXPECT_TRUE(system.queuedVoyages.empty());

    system.BeginTickEvents();
    EXPECT_TRUE(system.events.empty()) << "a voyage is handed over once";
}

TEST(InteractionEventsTest, ReleasedVoyageDisplacedAgainStaysQueued)
{
    InteractionSystem system;
    system.queuedVoyages.push_back(EventOf(EventKind::Voyage, 30, VoyageKind::Key2));
    system.BeginTickEvents();
    system.ReplaceEvent(EventKind::Voyage, EventOf(EventKind::Voyage, 230, VoyageKind::RisingSparkle));

    ASSERT_EQ(system.queuedVoyages.size(), 1u);
    EXPECT_EQ(system.queuedVoyages.front().voyageIcon, 30);
    EXPECT_EQ(system.events.back().voyageKind, VoyageKind::RisingSparkle);
}

TEST(InteractionEventsTest, LoseLifeSpendsSparesThenCountsAGameOverAndRefills)
{
    InteractionSystem system;
    system.lives = 1;

    EXPECT_EQ(system.LoseLife(), 0);
    EXPECT_EQ(system.gameOvers, 0);

    EXPECT_EQ(system.LoseLife(), 3);
    EXPECT_EQ(system.lives, 3);
    EXPECT_EQ(system.gameOvers, 1);
}

TEST(InteractionEventsTest, FreshSystemDrawsFromAGeneratorSeededWithZero)
{
    InteractionSystem fresh;
    EXPECT_EQ(fresh.rng(), 2357136044u);

    InteractionSystem flipper;
    EXPECT_EQ(flipper.RollClear2Coinflip(), 1);
    std::mt19937 reference(0u);
    reference();
    EXPECT_EQ(flipper.rng(), reference()) << "a coin flip takes exactly one draw";
}

TEST(InteractionEventsTest, FreshSystemStartsWithItsDocumentedState)
{
    const InteractionSystem system;
    EXPECT_EQ(system.lives, 3);
    EXPECT_EQ(system.treasureTotal, -1);
    EXPECT_EQ(system.blitzEmitterState, -1);
    EXPECT_EQ(system.lastKillerIndex, -1);
    EXPECT_EQ(system.voyageKind, VoyageKind::None);
    EXPECT_TRUE(system.events.empty());
    EXPECT_EQ(system.trajectoryCells.max_load_factor(), 1.0f);
}

} // namespace
} // namespace OmbrixDravlin::Game
