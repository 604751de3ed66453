#include "framework/app/tests/GameTestSupport.h"

#include "framework/app/IGameOverlay.h"
#include "framework/app/IModalFrames.h"
#include "framework/input/Accelerometer.h"
#include "framework/input/GamePad.h"
#include "framework/input/InputManager.h"
#include "framework/input/Keyboard.h"
#include "framework/input/SystemInputOwnership.h"
#include "framework/input/TouchPanel.h"
#include "framework/input/tests/FakeInputPlatform.h"
#include "framework/platform/KeyboardAccelerometer.h"
#include "framework/platform/KeyboardGamepad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::PlayerIndex;
using Microsoft::Xna::Framework::Input::Buttons;
using Microsoft::Xna::Framework::Input::GamePad;
using Microsoft::Xna::Framework::Input::Keyboard;
using Microsoft::Xna::Framework::Input::Keys;
using Microsoft::Xna::Framework::Input::Touch::TouchLocationState;
using Microsoft::Xna::Framework::Input::Touch::TouchPanel;
using VRA::Platform::PlatformEvent;
using VRA::Platform::PlatformSubsystem;

// The clock platform with a keyboard and a gamepad service.
class InputClockPlatform : public VraTest::ClockPlatform {
public:
    VRA::Input::Testing::FakeKeyboard keyboard;
    VRA::Input::Testing::FakeGamepad gamepad;

    VRA::Platform::IPlatformKeyboard* GetKeyboard() override { return &keyboard; }
    VRA::Platform::IPlatformGamepad* GetGamepad() override { return &gamepad; }
};

class ModalOverlay : public VRA::Internal::Runtime::IGameOverlay {
public:
    void draw() override {}
    bool isModalVisible() const override { return true; }
};

PlatformEvent KeyDown(Keys key)
{
    VRA::Platform::KeyEvent event;
    event.keyCode = static_cast<std::uint16_t>(key);
    event.scancode = VRA::Platform::Scancode::A;
    event.down = true;
    return event;
}

PlatformEvent FocusLost()
{
    VRA::Platform::WindowEvent event;
    event.windowId = 100;
    event.kind = VRA::Platform::WindowEventKind::FocusLost;
    return event;
}

class GameInput : public VraTest::GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ResetInput();
        game.reset();
        auto owned = std::make_unique<InputClockPlatform>();
        platform_ = owned.get();
        clock = owned.get();
        game = std::make_unique<VraTest::RecordingGame>(std::move(owned));
    }
    void TearDown() override
    {
        game.reset();
        ResetInput();
        GameFixture::TearDown();
    }

    static void ResetInput()
    {
        VRA::Internal::Input::InputManager::ResetAllForTests();
        VRA::Internal::Input::ResetSystemInputOwnershipForTests();
        VRA::Platform::KeyboardGamepad::SetEnabled(false);
        VRA::Platform::KeyboardAccelerometer::SetEnabled(false);
    }

    void Hold(std::vector<std::uint16_t> keys) { platform_->keyboard.snapshot.keys = std::move(keys); }

    InputClockPlatform* platform_ = nullptr;
};

TEST_F(GameInput, EveryPolledEventReachesTheInputLayerInBatchOrder)
{
    game->RunFrameEXT();
    Keyboard::KeyDownEXT.Add([this](Keys key) { game->log.push_back("key " + std::to_string(int(key))); });
    clock->scriptedBatches.push_back({FocusLost(), KeyDown(Keys::A)});
    game->RunFrameEXT();
    const auto deactivated = std::find(game->log.begin(), game->log.end(), "Deactivated");
    ASSERT_NE(deactivated, game->log.end());
    ASSERT_NE(deactivated + 1, game->log.end());
    EXPECT_EQ(*(deactivated + 1), "key 65");
}

TEST_F(GameInput, AThrowingInputHandlerEndsThePoll)
{
    game->RunFrameEXT();
    Keyboard::KeyDownEXT.Add([](Keys) { throw std::runtime_error("handler broke"); });
    clock->scriptedBatches.push_back({KeyDown(Keys::A), FocusLost()});
    EXPECT_THROW(game->RunFrameEXT(), std::runtime_error);
    EXPECT_TRUE(game->getIsActiveProperty());
}

// A modal frame run from an input callback polls again; the batch being
// walked must survive that poll and be handled to its end.
TEST_F(GameInput, AModalFrameRunFromAnInputCallbackLeavesThePolledBatchIntact)
{
    game->RunFrameEXT();
    Keyboard::KeyDownEXT.Add([this](Keys key) {
        game->log.push_back("key " + std::to_string(int(key)));
        if (key == Keys::A) {
            EXPECT_TRUE(VRA::Internal::Runtime::activeModalFrames()->runModalFrame());
        }
    });
    clock->scriptedBatches.push_back({KeyDown(Keys::A), KeyDown(Keys::B), FocusLost()});
    clock->scriptedBatches.push_back({KeyDown(Keys::C), KeyDown(Keys::D)});
    const int polls = clock->polls;
    game->RunFrameEXT();
    EXPECT_EQ(clock->polls, polls + 2);
    std::vector<std::string> handled;
    std::copy_if(game->log.begin(), game->log.end(), std::back_inserter(handled),
                 [](const std::string& line) { return line.starts_with("key ") || line == "Deactivated"; });
    EXPECT_EQ(handled, (std::vector<std::string>{"key 65", "key 67", "key 68", "key 66", "Deactivated"}));
}

TEST_F(GameInput, TheKeyboardPlaysTheEmulatedPadOnlyWhileTheGameMayHaveInput)
{
    GamePad::setKeyboardEmulationEnabledEXT(true);
    Hold({75});  // K: the A button
    game->RunFrameEXT();
    EXPECT_TRUE(GamePad::GetState(PlayerIndex::One).IsButtonDown(Buttons::A));

    ModalOverlay overlay;
    game->getServicesProperty().AddService<VRA::Internal::Runtime::IGameOverlay>(&overlay);
    game->RunFrameEXT();
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::One).IsButtonDown(Buttons::A));
    EXPECT_EQ(VRA::Platform::KeyboardGamepad::GetHeldButtons(), static_cast<std::uint32_t>(Buttons::A));
    game->getServicesProperty().RemoveService(typeid(VRA::Internal::Runtime::IGameOverlay));
}

TEST_F(GameInput, TheArrowKeysTiltTheEmulatedAccelerometerWhileTheGameMayHaveInput)
{
    Microsoft::Devices::Sensors::Accelerometer::setKeyboardEmulationEnabledEXT(true);
    Microsoft::Devices::Sensors::Accelerometer accelerometer;
    accelerometer.setTimeBetweenUpdatesProperty(System::TimeSpan::Zero);
    accelerometer.Start();
    Hold({39});  // Right arrow
    game->RunFrameEXT();
    EXPECT_NEAR(accelerometer.getCurrentValueProperty().getAccelerationProperty().X, 0.70710677f, 1e-6f);

    clock->scriptedBatches.push_back({FocusLost()});
    game->RunFrameEXT();
    EXPECT_EQ(accelerometer.getCurrentValueProperty().getAccelerationProperty(),
        Microsoft::Xna::Framework::Vector3(0.0f, 0.0f, -1.0f));
    accelerometer.Stop();
}

TEST_F(GameInput, PadsArePolledOncePerFrameWhileTheirSubsystemRuns)
{
    game->RunFrameEXT();
    EXPECT_EQ(platform_->gamepad.updates, 0);
    platform_->held[PlatformSubsystem::Gamepad] = 1;
    const int polls = clock->polls;
    game->RunFrameEXT();
    EXPECT_EQ(platform_->gamepad.updates, clock->polls - polls);
    EXPECT_GT(platform_->gamepad.updates, 0);
    platform_->held[PlatformSubsystem::Gamepad] = 0;
}

// The framework's per-frame pass ages a touch: pressed in the frame it
// arrives, moved in the next.
TEST_F(GameInput, TouchesAgeOncePerFrame)
{
    std::vector<TouchLocationState> seen;
    game->onUpdate = [&seen](VraTest::RecordingGame&, std::size_t) {
        const auto touches = TouchPanel::GetState();
        if (touches.getCountProperty() > 0) {
            seen.push_back(touches[0].getStateProperty());
        }
    };
    game->RunFrameEXT();
    VRA::Platform::TouchEvent touch;
    touch.fingerId = 5;
    touch.phase = VRA::Platform::TouchPhase::Down;
    touch.x = 0.5f;
    touch.y = 0.5f;
    clock->scriptedBatches.push_back({touch});
    for (int frame = 0; frame < 2; ++frame) {
        clock->AdvanceMilliseconds(17);
        game->RunFrameEXT();
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], TouchLocationState::Pressed);
    EXPECT_EQ(seen[1], TouchLocationState::Moved);
}

}  // namespace
