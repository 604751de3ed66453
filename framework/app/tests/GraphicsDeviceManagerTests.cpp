#include "framework/app/GraphicsDeviceManager.h"
#include "framework/app/tests/GameTestSupport.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::GraphicsDeviceManager;
using Microsoft::Xna::Framework::IGraphicsDeviceManager;
using Microsoft::Xna::Framework::PreparingDeviceSettingsEventArgs;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::IGraphicsDeviceService;

class DeviceManager : public VraTest::GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        manager = std::make_unique<GraphicsDeviceManager>(game.get());
        for (auto* event : {&manager->DeviceCreated, &manager->DeviceDisposing, &manager->DeviceReset,
                            &manager->DeviceResetting, &manager->Disposed}) {
            const std::string name = event == &manager->DeviceCreated     ? "Created"
                                     : event == &manager->DeviceDisposing ? "Disposing"
                                     : event == &manager->DeviceReset     ? "Reset"
                                     : event == &manager->DeviceResetting ? "Resetting"
                                                                          : "Disposed";
            event->Add([this, name](System::Object* sender, const System::EventArgs&) {
                EXPECT_EQ(sender, manager.get()) << name;
                events.push_back(name);
            });
        }
        manager->PreparingDeviceSettings.Add(
            [this](System::Object*, const PreparingDeviceSettingsEventArgs&) { events.push_back("Preparing"); });
    }

    void TearDown() override
    {
        manager.reset();
        GameFixture::TearDown();
    }

    std::unique_ptr<GraphicsDeviceManager> manager;
    std::vector<std::string> events;
};

TEST_F(DeviceManager, StartsWithTheDefaultPreferencesAndRegistersBothServices)
{
    EXPECT_EQ(manager->getPreferredBackBufferWidthProperty(), 800);
    EXPECT_EQ(manager->getPreferredBackBufferHeightProperty(), 480);
    EXPECT_TRUE(manager->getSynchronizeWithVerticalRetraceProperty());
    EXPECT_FALSE(manager->getIsFullScreenProperty());
    EXPECT_EQ(manager->getGraphicsProfileProperty(), GraphicsProfile::Reach);
    EXPECT_EQ(game->getServicesProperty().GetService<IGraphicsDeviceManager>(), manager.get());
    EXPECT_EQ(game->getServicesProperty().GetService<IGraphicsDeviceService>(), manager.get());
    EXPECT_EQ(manager->getGraphicsDeviceProperty(), &game->getGraphicsDeviceProperty());
}

TEST_F(DeviceManager, ConstructionRefusesANullGameAndASecondManager)
{
    try {
        GraphicsDeviceManager refused(nullptr);
        ADD_FAILURE();
    } catch (const System::ArgumentNullException& error) {
        EXPECT_EQ(error.getParamNameProperty(), "game");
    }
    try {
        GraphicsDeviceManager second(game.get());
        ADD_FAILURE();
    } catch (const System::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("A graphics device manager is already registered.  The graphics "
                                                 "device manager cannot be changed once it is set."),
                  std::string::npos);
    }
}

TEST_F(DeviceManager, ABadBackBufferSizeIsRefusedAndKeepsTheOldValue)
{
    manager->ApplyChanges();
    events.clear();
    for (auto set : {&GraphicsDeviceManager::setPreferredBackBufferWidthProperty,
                     &GraphicsDeviceManager::setPreferredBackBufferHeightProperty}) {
        EXPECT_THROW((manager.get()->*set)(0), System::ArgumentOutOfRangeException);
    }
    EXPECT_EQ(manager->getPreferredBackBufferWidthProperty(), 800);
    EXPECT_EQ(manager->getPreferredBackBufferHeightProperty(), 480);
    // The failed calls changed nothing, so there is nothing to apply.
    manager->ApplyChanges();
    EXPECT_TRUE(events.empty());
}

TEST_F(DeviceManager, TheFirstApplyAdoptsTheGamesDeviceAndLaterOnesResetOrReplaceIt)
{
    auto* own = &game->getGraphicsDeviceProperty();
    manager->ApplyChanges();
    EXPECT_EQ(manager->getGraphicsDeviceProperty(), own);
    // The adopted device is reset before the manager follows its events.
    EXPECT_EQ(events, (std::vector<std::string>{"Preparing", "Created"}));

    events.clear();
    manager->ApplyChanges();
    EXPECT_TRUE(events.empty());

    manager->setPreferredBackBufferWidthProperty(1024);
    manager->ApplyChanges();
    EXPECT_EQ(events, (std::vector<std::string>{"Preparing", "Resetting", "Reset"}));
    EXPECT_EQ(own->getPresentationParametersProperty().getBackBufferWidthProperty(), 1024);

    events.clear();
    manager->setGraphicsProfileProperty(GraphicsProfile::HiDef);
    manager->ApplyChanges();
    EXPECT_EQ(events, (std::vector<std::string>{"Preparing", "Disposing", "Preparing", "Created"}));
    EXPECT_NE(manager->getGraphicsDeviceProperty(), own);
    EXPECT_EQ(&game->getGraphicsDeviceProperty(), manager->getGraphicsDeviceProperty());
    EXPECT_EQ(manager->getGraphicsDeviceProperty()->getGraphicsProfileProperty(), GraphicsProfile::HiDef);
}

TEST_F(DeviceManager, AHandlerThatClearsTheAdapterIsRefusedWhenANewDeviceIsBuilt)
{
    manager->ApplyChanges();
    bool clearAdapter = true;
    manager->PreparingDeviceSettings.Add([&](System::Object*, const PreparingDeviceSettingsEventArgs& args) {
        if (clearAdapter) {
            args.getGraphicsDeviceInformationEXT().setAdapterProperty(nullptr);
        }
    });
    manager->setGraphicsProfileProperty(GraphicsProfile::HiDef);
    try {
        manager->ApplyChanges();
        ADD_FAILURE() << "a device was built without an adapter";
    } catch (const System::ArgumentNullException& error) {
        EXPECT_EQ(error.getParamNameProperty(), "adapter");
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "Created"), 1);

    // Once the handler leaves the adapter alone the replacement goes through.
    clearAdapter = false;
    manager->ApplyChanges();
    ASSERT_NE(manager->getGraphicsDeviceProperty(), nullptr);
    EXPECT_EQ(manager->getGraphicsDeviceProperty()->getGraphicsProfileProperty(), GraphicsProfile::HiDef);
}

TEST_F(DeviceManager, PreferencesShapeTheRequestedDevice)
{
    int requestedSamples = -1;
    int requestedInterval = -1;
    manager->PreparingDeviceSettings.Add([&](System::Object*, const PreparingDeviceSettingsEventArgs& args) {
        auto& parameters = args.getGraphicsDeviceInformationEXT().getPresentationParametersProperty();
        requestedSamples = parameters.getMultiSampleCountProperty();
        requestedInterval = static_cast<int>(parameters.getPresentationIntervalProperty());
        parameters.setBackBufferHeightProperty(500);
    });
    manager->setPreferMultiSamplingProperty(true);
    manager->setSynchronizeWithVerticalRetraceProperty(false);
    manager->ApplyChanges();
    EXPECT_EQ(requestedSamples, 8);
    EXPECT_EQ(requestedInterval, 3);
    // The handler's edit is what the device got.
    EXPECT_EQ(game->getGraphicsDeviceProperty().getPresentationParametersProperty().getBackBufferHeightProperty(), 500);
}

TEST_F(DeviceManager, ThePreferredPresentationModeReachesTheRenderer)
{
    manager->setPreferredPresentationModeProperty(VRA::PresentationMode::Fill);
    gameRenderer->clearCalls();
    manager->ApplyChanges();
    EXPECT_NE(std::find(gameRenderer->calls.begin(), gameRenderer->calls.end(), "SetPresentationMode 1"),
              gameRenderer->calls.end());
}

TEST_F(DeviceManager, TheGameLoopDrawsThroughTheManager)
{
    game->exitAfterUpdates = 4;
    game->Run();
    EXPECT_EQ(events.front(), "Preparing");
    EXPECT_EQ(CallsStartingWith("Present").size(), game->draws.size());
    EXPECT_EQ(game->draws.size(), 3u);
}

TEST_F(DeviceManager, EndDrawWithoutBeginDrawPresentsNothing)
{
    manager->ApplyChanges();
    manager->EndDraw();
    EXPECT_TRUE(CallsStartingWith("Present").empty());
    ASSERT_TRUE(manager->BeginDraw());
    manager->EndDraw();
    EXPECT_EQ(CallsStartingWith("Present").size(), 1u);
}

TEST_F(DeviceManager, ASecondDisposeIsHarmless)
{
    manager->ApplyChanges();
    events.clear();
    manager->Dispose();
    manager->Dispose();
    EXPECT_EQ(events, (std::vector<std::string>{"Disposing", "Disposed"}));
    EXPECT_EQ(manager->getGraphicsDeviceProperty(), nullptr);
    EXPECT_FALSE(manager->BeginDraw());
    EXPECT_EQ(game->getServicesProperty().GetService<IGraphicsDeviceManager>(), manager.get());
    EXPECT_EQ(game->getServicesProperty().GetService<IGraphicsDeviceService>(), nullptr);
}

TEST_F(DeviceManager, FullScreenWindowEventsReachThePreference)
{
    game->RunFrameEXT();
    VRA::Platform::WindowEvent entered;
    entered.kind = VRA::Platform::WindowEventKind::EnteredFullscreen;
    clock->scriptedBatches.push_back({entered});
    game->RunFrameEXT();
    EXPECT_TRUE(manager->getIsFullScreenProperty());
}

}  // namespace
