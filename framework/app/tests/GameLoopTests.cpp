#include "framework/app/tests/GameTestSupport.h"

#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

using System::TimeSpan;
using VraTest::GameFixture;

class GameLoop : public GameFixture {};

TEST_F(GameLoop, RunsAFixedStepLoopForNFramesAndPresentsEach)
{
    game->exitAfterUpdates = 5;
    game->Run();

    ASSERT_EQ(game->updates.size(), 5u);
    // The first update of the game's life sees no elapsed time.
    EXPECT_EQ(game->updates[0].elapsedTicks, 0);
    EXPECT_EQ(game->updates[0].totalTicks, 0);
    for (std::size_t i = 1; i < game->updates.size(); ++i) {
        EXPECT_EQ(game->updates[i].elapsedTicks, Target) << i;
        EXPECT_EQ(game->updates[i].totalTicks, static_cast<long long>(i - 1) * Target) << i;
    }
    // The exiting update's tick draws nothing.
    ASSERT_EQ(game->draws.size(), 4u);
    EXPECT_EQ(game->draws[0].elapsedTicks, Target);
    EXPECT_EQ(CallsStartingWith("Present").size(), 4u);

    std::vector<std::string> ends(game->log.end() - 2, game->log.end());
    EXPECT_EQ(ends, (std::vector<std::string>{"OnExiting", "EndRun"}));
    EXPECT_EQ((std::vector<std::string>(game->log.begin(), game->log.begin() + 3)),
              (std::vector<std::string>{"Initialize", "LoadContent", "BeginRun"}));
}

TEST_F(GameLoop, WaitsForOneTargetBeforeTheFirstTickAndSleepsInMillisecondSteps)
{
    ASSERT_TRUE(game->RunFrameEXT());
    EXPECT_FALSE(clock->delays.empty());
    EXPECT_TRUE(std::all_of(clock->delays.begin(), clock->delays.end(), [](std::uint32_t d) { return d == 1; }));
    EXPECT_EQ(game->updates.size(), 1u);
    EXPECT_EQ(game->draws.size(), 1u);
}

TEST_F(GameLoop, ATwoSecondStallRunsThirtyCatchUpUpdatesAndOneDraw)
{
    RunUntilDraws(3);
    const std::size_t before = game->updates.size();
    clock->AdvanceMilliseconds(2000);
    ASSERT_TRUE(game->RunFrameEXT());

    EXPECT_EQ(game->updates.size() - before, 30u);
    EXPECT_EQ(game->draws.size(), 4u);
    EXPECT_EQ(game->draws.back().elapsedTicks, 30 * Target);
    // No catch-up came before, so the game is not yet running slowly.
    EXPECT_FALSE(game->updates.back().runningSlowly);
}

TEST_F(GameLoop, RunningSlowlyFollowsTheSingleUpdateTicksBetweenCatchUps)
{
    RunUntilDraws(2);
    clock->AdvanceMilliseconds(100);
    game->RunFrameEXT();
    EXPECT_FALSE(game->draws.back().runningSlowly);

    // Five single-update ticks, then a second catch-up: slow.
    RunUntilDraws(game->draws.size() + 5);
    clock->AdvanceMilliseconds(100);
    game->RunFrameEXT();
    EXPECT_TRUE(game->draws.back().runningSlowly);

    // It stays slow until the five before and those after reach twenty.
    const std::size_t catchUp = game->draws.size();
    RunUntilDraws(catchUp + 14);
    EXPECT_TRUE(game->draws.back().runningSlowly);
    RunUntilDraws(catchUp + 15);
    EXPECT_FALSE(game->draws.back().runningSlowly);

    // Twenty single-update ticks before a catch-up: not slow.
    RunUntilDraws(catchUp + 20);
    clock->AdvanceMilliseconds(100);
    game->RunFrameEXT();
    EXPECT_FALSE(game->draws.back().runningSlowly);
}

TEST_F(GameLoop, DrawIsSkippedOnlyWhenEveryUpdateOfTheTickSuppressedIt)
{
    RunUntilDraws(2);
    struct Case {
        const char* name;
        bool suppressAll;
        std::size_t expectedDraws;
    };
    for (const Case& c : {Case{"some", false, 1}, Case{"every", true, 0}}) {
        const std::size_t draws = game->draws.size();
        const std::size_t first = game->updates.size();
        game->onUpdate = [&](VraTest::RecordingGame& g, std::size_t index) {
            if (c.suppressAll || index == first) {
                g.SuppressDraw();
            }
        };
        clock->AdvanceMilliseconds(50);
        game->RunFrameEXT();
        EXPECT_GT(game->updates.size() - first, 1u) << c.name;
        EXPECT_EQ(game->draws.size() - draws, c.expectedDraws) << c.name;
        game->onUpdate = nullptr;
    }
}

TEST_F(GameLoop, ExitInsideAnUpdateStopsTheTickAndFinishesTheHostDrivenGame)
{
    RunUntilDraws(1);
    game->onUpdate = [](VraTest::RecordingGame& g, std::size_t) { g.Exit(); };
    clock->AdvanceMilliseconds(100);
    const std::size_t updates = game->updates.size();
    const std::size_t draws = game->draws.size();
    EXPECT_FALSE(game->RunFrameEXT());
    EXPECT_EQ(game->updates.size(), updates + 1);
    EXPECT_EQ(game->draws.size(), draws);
    EXPECT_EQ(game->log.back(), "EndRun");

    // Finished: later calls tick no more, and Run refuses after BeginRun.
    EXPECT_FALSE(game->RunFrameEXT());
    EXPECT_EQ(game->updates.size(), updates + 1);
    EXPECT_THROW(
        {
            try {
                game->Run();
            } catch (const System::InvalidOperationException& error) {
                EXPECT_STREQ(error.what(), "Cannot call Game.Run multiple times within the same application.");
                throw;
            }
        },
        System::InvalidOperationException);
    EXPECT_EQ(game->log.back(), "BeginRun");
}

TEST_F(GameLoop, ResetElapsedTimeDropsTheNextIntervalAndThatTickNeitherUpdatesNorDraws)
{
    RunUntilDraws(2);
    game->onUpdate = [](VraTest::RecordingGame& g, std::size_t) { g.ResetElapsedTime(); };
    clock->AdvanceMilliseconds(100);
    game->RunFrameEXT();
    game->onUpdate = nullptr;
    EXPECT_FALSE(game->updates.back().runningSlowly);

    const std::size_t updates = game->updates.size();
    const std::size_t draws = game->draws.size();
    clock->AdvanceMilliseconds(300);
    game->RunFrameEXT();
    EXPECT_EQ(game->updates.size(), updates);
    EXPECT_EQ(game->draws.size(), draws);
}

TEST_F(GameLoop, VariableStepRunsOneUpdateWithTheWholeClampedInterval)
{
    game->setIsFixedTimeStepProperty(false);
    clock->readCost = 0;
    game->RunFrameEXT();
    clock->AdvanceMilliseconds(40);
    game->RunFrameEXT();
    EXPECT_EQ(game->updates.back().elapsedTicks, 40 * TimeSpan::TicksPerMillisecond);
    clock->AdvanceMilliseconds(2000);
    game->RunFrameEXT();
    EXPECT_EQ(game->updates.back().elapsedTicks, 500 * TimeSpan::TicksPerMillisecond);
    EXPECT_FALSE(game->updates.back().runningSlowly);
    EXPECT_EQ(game->updates.size(), game->draws.size());
}

TEST_F(GameLoop, ABrokenClockMeasuresNothingOrTheLongestStepNeverANegativeOne)
{
    const long long maxStep = 500 * TimeSpan::TicksPerMillisecond;
    const struct {
        const char* clock;
        std::function<void(VraTest::ClockPlatform&)> breakIt;
        long long expectedElapsed;
    } cases[] = {
        {"counter stepped back", [](VraTest::ClockPlatform& c) { c.now -= 5'000'000; }, 0},
        {"zero frequency", [](VraTest::ClockPlatform& c) { c.frequency = 0; c.AdvanceMilliseconds(40); }, 0},
        {"span beyond any tick count",
            [](VraTest::ClockPlatform& c) { c.frequency = 1; c.now += std::uint64_t{1} << 62; }, maxStep},
    };
    game->setIsFixedTimeStepProperty(false);
    clock->readCost = 0;
    clock->AdvanceMilliseconds(1000);  // room to step back without passing zero
    game->RunFrameEXT();
    for (const auto& c : cases) {
        c.breakIt(*clock);
        game->RunFrameEXT();
        ASSERT_FALSE(game->updates.empty()) << c.clock;
        EXPECT_EQ(game->updates.back().elapsedTicks, c.expectedElapsed) << c.clock;
        // Time goes on normally once the clock behaves again.
        clock->frequency = VraTest::ClockPlatform::Frequency;
        clock->AdvanceMilliseconds(40);
        game->RunFrameEXT();
        EXPECT_EQ(game->updates.back().elapsedTicks, 40 * TimeSpan::TicksPerMillisecond) << c.clock;
    }
}

TEST_F(GameLoop, TimingPropertiesRefuseOutOfRangeValues)
{
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* message;
    };
    const Case cases[] = {
        {"zero target", [&] { game->setTargetElapsedTimeProperty(TimeSpan::Zero); },
         "The target elapsed time must be greater than zero.  Specify a non-zero positive value."},
        {"negative target", [&] { game->setTargetElapsedTimeProperty(TimeSpan::FromTicks(-1)); },
         "The target elapsed time must be greater than zero.  Specify a non-zero positive value."},
        {"negative sleep", [&] { game->setInactiveSleepTimeProperty(TimeSpan::FromTicks(-1)); },
         "The inactive sleep time must be greater than or equal to zero.  Specify zero or a positive value."},
    };
    for (const Case& c : cases) {
        try {
            c.set();
            ADD_FAILURE() << c.name;
        } catch (const System::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.getParamNameProperty(), "value") << c.name;
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
    EXPECT_EQ(game->getTargetElapsedTimeProperty().getTicksProperty(), Target);
    game->setTargetElapsedTimeProperty(TimeSpan::FromTicks(1));
    game->setInactiveSleepTimeProperty(TimeSpan::Zero);
    EXPECT_EQ(game->getTargetElapsedTimeProperty().getTicksProperty(), 1);
}

TEST_F(GameLoop, FrameRateConversions)
{
    EXPECT_NEAR(game->getTargetFPSProperty(), 59.9999, 0.0001);
    EXPECT_DOUBLE_EQ(game->getTargetMsFrameTimeProperty(), 16.6667);
    EXPECT_EQ(Microsoft::Xna::Framework::Game::fpsToMillisecondsPerFrame(0), 0.0);
    EXPECT_EQ(Microsoft::Xna::Framework::Game::fpsToMillisecondsPerFrame(-5), 0.0);
    EXPECT_DOUBLE_EQ(Microsoft::Xna::Framework::Game::fpsToMillisecondsPerFrame(50), 20.0);
}

TEST_F(GameLoop, AnExceptionEscapingRunIsLoggedAndFinishesTheGame)
{
    VraTest::LogCapture capture;
    game->onUpdate = [](VraTest::RecordingGame&, std::size_t) { throw std::runtime_error("boom"); };
    EXPECT_THROW(game->Run(), std::runtime_error);
    EXPECT_FALSE(game->RunFrameEXT());
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines().back(), "[ERROR][APPLICATION] VRA: fatal exception escaped Game::Run(): boom");
}

TEST_F(GameLoop, ADisposedGameRefusesToRun)
{
    game->Dispose();
    try {
        game->Run();
        ADD_FAILURE();
    } catch (const System::ObjectDisposedException& error) {
        EXPECT_EQ(error.getObjectNameProperty(), "Game");
        EXPECT_NE(std::string(error.what()).find("The Game object was used after being disposed."), std::string::npos);
    }
    EXPECT_THROW(game->RunFrameEXT(), System::ObjectDisposedException);
}

}  // namespace

namespace {

class SleepPrecision : public VraTest::GameFixture {
protected:
    std::size_t DelaysInNextTick()
    {
        const std::size_t before = clock->delays.size();
        game->RunFrameEXT();
        return clock->delays.size() - before;
    }
};

TEST_F(SleepPrecision, AnOversleepShortensTheSleepsUntilItLeavesTheRing)
{
    const std::size_t precise = DelaysInNextTick();
    clock->delayOvershoot = 2 * 10'000;
    const std::size_t coarse = DelaysInNextTick();
    clock->delayOvershoot = 0;
    // The estimate is the worst of the last 128 sleeps, so it stays coarse.
    EXPECT_LT(DelaysInNextTick(), precise);
    EXPECT_GT(coarse, 0u);
    while (clock->delays.size() < 200) {
        game->RunFrameEXT();
    }
    EXPECT_EQ(DelaysInNextTick(), precise);
}

}  // namespace
