#include "framework/app/tests/GameTestSupport.h"

#include "framework/app/IGameOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using VRA::Platform::AppLifecycleEvent;
using VRA::Platform::AppLifecycleKind;
using VRA::Platform::PlatformEvent;
using VRA::Platform::WindowEvent;
using VRA::Platform::WindowEventKind;

PlatformEvent Window(WindowEventKind kind)
{
    WindowEvent event;
    event.windowId = 100;
    event.kind = kind;
    return event;
}

PlatformEvent Lifecycle(AppLifecycleKind kind)
{
    AppLifecycleEvent event;
    event.kind = kind;
    return event;
}

class Overlay : public VRA::Internal::Runtime::IGameOverlay {
public:
    bool modal = false;
    std::vector<std::string>* log = nullptr;
    void draw() override { log->push_back("overlay"); }
    bool isModalVisible() const override { return modal; }
};

class GameEvents : public VraTest::GameFixture {
protected:
    std::vector<std::string> ActivationLog() const
    {
        std::vector<std::string> found;
        std::copy_if(game->log.begin(), game->log.end(), std::back_inserter(found),
                     [](const std::string& line) { return line == "Activated" || line == "Deactivated"; });
        return found;
    }
};

TEST_F(GameEvents, FocusEventsSwitchActivationInBatchOrderAndOnlyOnChange)
{
    game->RunFrameEXT();
    EXPECT_EQ(ActivationLog(), std::vector<std::string>{"Activated"});
    clock->scriptedBatches.push_back(
        {Window(WindowEventKind::FocusLost), Window(WindowEventKind::FocusGained), Window(WindowEventKind::FocusGained)});
    game->RunFrameEXT();
    EXPECT_EQ(ActivationLog(), (std::vector<std::string>{"Activated", "Deactivated", "Activated"}));
    EXPECT_TRUE(game->getIsActiveProperty());
}

TEST_F(GameEvents, EndingEventsStopTheTickBeforeAnyUpdate)
{
    for (const PlatformEvent& ending :
         {PlatformEvent(VRA::Platform::QuitEvent()), Window(WindowEventKind::CloseRequested),
          Lifecycle(AppLifecycleKind::Terminating)}) {
        TearDown();
        SetUp();
        clock->scriptedBatches.push_back({ending});
        game->Run();
        EXPECT_TRUE(game->updates.empty()) << ending.index();
        EXPECT_TRUE(game->draws.empty()) << ending.index();
        EXPECT_EQ(game->log.back(), "EndRun") << ending.index();
    }
}

TEST_F(GameEvents, AForegroundEventDropsTheNextIntervalThenTicksResume)
{
    RunUntilDraws(2);
    const std::size_t updates = game->updates.size();
    const std::size_t draws = game->draws.size();
    // The event empties the time of its own tick, which draws with nothing due.
    clock->scriptedBatches.push_back({Lifecycle(AppLifecycleKind::DidEnterForeground)});
    game->RunFrameEXT();
    EXPECT_EQ(game->updates.size(), updates);
    EXPECT_EQ(game->draws.size(), draws + 1);
    // The next tick only takes the counter: however long the pause, nothing
    // is updated or drawn.
    clock->AdvanceMilliseconds(1000);
    game->RunFrameEXT();
    EXPECT_EQ(game->updates.size(), updates);
    EXPECT_EQ(game->draws.size(), draws + 1);
    game->RunFrameEXT();
    EXPECT_EQ(game->updates.size(), updates + 1);
    EXPECT_EQ(game->draws.size(), draws + 2);
    EXPECT_EQ(game->updates.back().elapsedTicks, Target);
}

TEST_F(GameEvents, LowMemoryIsOnlyLogged)
{
    VraTest::LogCapture capture;
    clock->scriptedBatches.push_back({Lifecycle(AppLifecycleKind::LowMemory)});
    game->RunFrameEXT();
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"[WARN][APPLICATION] Game: the operating system reported low memory."});
}

TEST_F(GameEvents, TheOverlayDrawsAfterTheGameAndAModalOneMakesTheGameInactive)
{
    Overlay overlay;
    overlay.log = &game->log;
    game->getServicesProperty().AddService<VRA::Internal::Runtime::IGameOverlay>(&overlay);
    game->RunFrameEXT();
    ASSERT_GE(game->log.size(), 2u);
    EXPECT_EQ(game->log[game->log.size() - 2], "Draw");
    EXPECT_EQ(game->log.back(), "overlay");

    EXPECT_TRUE(game->getIsActiveProperty());
    overlay.modal = true;
    EXPECT_FALSE(game->getIsActiveProperty());
    game->getServicesProperty().RemoveService(typeid(VRA::Internal::Runtime::IGameOverlay));
}

TEST_F(GameEvents, AModalFrameDrawsTheOverlayWithoutUpdatingTheGame)
{
    Overlay overlay;
    overlay.log = &game->log;
    game->getServicesProperty().AddService<VRA::Internal::Runtime::IGameOverlay>(&overlay);
    game->onUpdate = [&](VraTest::RecordingGame&, std::size_t index) {
        if (index == 0) {
            EXPECT_TRUE(VRA::Internal::Runtime::activeModalFrames()->runModalFrame());
        }
    };
    game->RunFrameEXT();
    EXPECT_EQ(game->updates.size(), 1u);
    EXPECT_EQ(std::count(game->log.begin(), game->log.end(), "overlay"), 2);
    EXPECT_EQ(CallsStartingWith("Present").size(), 2u);
    EXPECT_EQ(clock->delays.back(), 16u);
    game->getServicesProperty().RemoveService(typeid(VRA::Internal::Runtime::IGameOverlay));
}

TEST_F(GameEvents, SurfaceEventsReachTheRenderer)
{
    game->RunFrameEXT();
    gameRenderer->invalidated.clear();
    clock->scriptedBatches.push_back({Window(WindowEventKind::Exposed), Window(WindowEventKind::Moved),
                                      Lifecycle(AppLifecycleKind::DidEnterForeground)});
    game->RunFrameEXT();
    EXPECT_EQ(gameRenderer->invalidated, (std::vector<unsigned>{100, 0}));
}

}  // namespace
