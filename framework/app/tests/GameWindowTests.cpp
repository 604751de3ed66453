#include "framework/app/DebugContextHotkeys.h"
#include "framework/app/GameWindow.h"
#include "framework/app/tests/FakePlatformWindow.h"

#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Microsoft::Xna::Framework::DisplayOrientation;
using Microsoft::Xna::Framework::FileDropEventArgsEXT;
using Microsoft::Xna::Framework::GameWindow;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::TextDropEventArgsEXT;
using VRA::Platform::DropKind;
using VRA::Platform::WindowFullscreenMode;

namespace {

using Journal = std::vector<std::string>;

DisplayOrientation Orientation(int value)
{
    return static_cast<DisplayOrientation>(value);
}

// A window bound to a fake platform window, recording the events it raises.
class BoundWindow : public ::testing::Test {
protected:
    BoundWindow()
    {
        window.ClientSizeChanged += [this](System::Object* sender, const System::EventArgs&) {
            EXPECT_EQ(sender, &window);
            events.push_back("ClientSizeChanged");
        };
        window.OrientationChanged += [this](System::Object*, const System::EventArgs&) {
            events.push_back("OrientationChanged " + std::to_string(static_cast<int>(window.getCurrentOrientationProperty())));
        };
        window.ScreenDeviceNameChanged += [this](System::Object*, const System::EventArgs&) {
            events.push_back("ScreenDeviceNameChanged " + window.getScreenDeviceNameProperty());
        };
        window.setWindowInternal(&platform, 42);
        platform.journal.clear();
    }

    void Drop(DropKind kind, const std::string& data = "")
    {
        VRA::Platform::DropEvent event;
        event.kind = kind;
        event.data = data;
        window.OnDropEXT(event);
    }

    void HoldKeys(std::vector<std::uint16_t> keys, bool allowed = true)
    {
        VRA::Platform::KeyboardSnapshot snapshot;
        snapshot.keys = std::move(keys);
        window.updateKeyboardOrientation(snapshot, allowed);
    }

    VraTest::FakePlatformWindow platform;
    GameWindow window;
    Journal events;
};

TEST_F(BoundWindow, BindingReadsTheWindowsState)
{
    EXPECT_EQ(window.getTitleProperty(), "Window");
    EXPECT_EQ(window.getHandleProperty(), 42u);
    EXPECT_EQ(window.getScreenDeviceNameProperty(), "Display 1");
    EXPECT_EQ(window.getCurrentOrientationProperty(), DisplayOrientation::LandscapeLeft);
    EXPECT_TRUE(window.getAllowUserResizingProperty());
    EXPECT_EQ(window.GetNativeWindowHandleEXT().windowId, 99u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(window.GetTypeName(), "Microsoft.Xna.Framework.GameWindow");
}

TEST_F(BoundWindow, TitleReachesTheWindowOnlyWhenItChanges)
{
    window.setTitleProperty("Window");
    window.setTitleProperty("Ombrix");
    window.setTitleProperty("Ombrix");
    EXPECT_EQ(platform.journal, Journal{"SetTitle Ombrix"});
    EXPECT_EQ(window.getTitleProperty(), "Ombrix");
}

TEST(UnboundWindow, AnswersFromItsCache)
{
    GameWindow window;
    EXPECT_EQ(window.getClientBoundsProperty(), Rectangle());
    window.setAllowUserResizingProperty(true);
    window.setIsBorderlessEXTProperty(true);
    window.setTitleProperty("t");
    window.MinimizeEXT();
    EXPECT_TRUE(window.getAllowUserResizingProperty());
    EXPECT_TRUE(window.getIsBorderlessEXTProperty());
    EXPECT_EQ(window.getTitleProperty(), "t");
    EXPECT_FALSE(VRA::Platform::HasNativeWindow(window.GetNativeWindowHandleEXT()));
    EXPECT_EQ(window.GetNativeWindowHandleEXT().windowId, 0u);
    EXPECT_EQ(window.getPlatformWindowInternal(), nullptr);
}

TEST_F(BoundWindow, LogicalSizeReplacesTheWindowSizeOnlyInFullScreen)
{
    int asked = 0;
    std::int32_t logicalWidth = 1280;
    window.SetLogicalSizeProviderEXT([&](std::int32_t& width, std::int32_t& height) {
        ++asked;
        width = logicalWidth;
        height = 720;
        return true;
    });
    EXPECT_EQ(window.getClientBoundsProperty(), Rectangle(10, 20, 800, 480));
    EXPECT_EQ(asked, 0);
    for (const WindowFullscreenMode mode : {WindowFullscreenMode::ExclusiveFullscreen, WindowFullscreenMode::BorderlessFullscreen}) {
        platform.fullscreenMode = mode;
        EXPECT_EQ(window.getClientBoundsProperty(), Rectangle(10, 20, 1280, 720));
    }
    logicalWidth = 0;
    EXPECT_EQ(window.getClientBoundsProperty(), Rectangle(10, 20, 800, 480));
}

TEST_F(BoundWindow, RefreshRaisesOnlyForWhatChanged)
{
    platform.bounds.X = 300;
    window.updateFromPlatform();
    EXPECT_TRUE(events.empty());

    platform.bounds.Width = 1024;
    platform.displayName = "Display 2";
    window.updateFromPlatform();
    EXPECT_EQ(events, (Journal{"ClientSizeChanged", "ScreenDeviceNameChanged Display 2"}));
}

TEST_F(BoundWindow, TallWindowTurnsPortraitOnlyWhenPortraitIsSupported)
{
    window.SetSupportedOrientations(Orientation(3));
    platform.bounds = {0, 0, 480, 800};
    window.updateFromPlatform();
    EXPECT_EQ(window.getCurrentOrientationProperty(), DisplayOrientation::LandscapeLeft);
    EXPECT_EQ(events, Journal{"ClientSizeChanged"});

    events.clear();
    window.SetSupportedOrientations(Orientation(7));
    platform.bounds = {0, 0, 481, 800};
    window.updateFromPlatform();
    EXPECT_EQ(events, (Journal{"ClientSizeChanged", "OrientationChanged 4"}));

    events.clear();
    platform.bounds = {0, 0, 0, 800};
    window.updateFromPlatform();
    EXPECT_EQ(events, (Journal{"ClientSizeChanged", "OrientationChanged 0"}));
}

TEST_F(BoundWindow, NarrowingTheSupportedSetMovesTheOrientationInto)
{
    window.setCurrentOrientationProperty(DisplayOrientation::Portrait);
    events.clear();
    window.SetSupportedOrientations(Orientation(2));
    EXPECT_EQ(events, Journal{"OrientationChanged 2"});
    window.SetSupportedOrientations(Orientation(3));
    window.setCurrentOrientationProperty(DisplayOrientation::LandscapeLeft);
    events.clear();
    window.SetSupportedOrientations(Orientation(0));
    EXPECT_EQ(window.getCurrentOrientationProperty(), DisplayOrientation::Default);
    EXPECT_EQ(events, Journal{"OrientationChanged 0"});
    window.SetSupportedOrientations(Orientation(0xF));
    EXPECT_EQ(platform.journal,
        (Journal{"SetSupportedOrientations 2", "SetSupportedOrientations 3", "SetSupportedOrientations 0",
            "SetSupportedOrientations 7"}));
    EXPECT_TRUE(window.orientationIsSupported(DisplayOrientation::Default));
    EXPECT_TRUE(window.orientationIsSupported(DisplayOrientation::Portrait));
}

TEST_F(BoundWindow, CurrentOrientationSetterRaisesOnlyOnChange)
{
    window.setCurrentOrientationProperty(DisplayOrientation::LandscapeLeft);
    window.setCurrentOrientationProperty(DisplayOrientation::LandscapeRight);
    EXPECT_EQ(events, Journal{"OrientationChanged 2"});
}

TEST(OrientationRules, ResolveTheSupportedSet)
{
    EXPECT_EQ(GameWindow::resolveSupportedOrientations(Orientation(0), 800, 480), Orientation(3));
    EXPECT_EQ(GameWindow::resolveSupportedOrientations(Orientation(0), 480, 800), Orientation(4));
    EXPECT_EQ(GameWindow::resolveSupportedOrientations(Orientation(2), 480, 800), Orientation(2));
    EXPECT_EQ(GameWindow::resolveSupportedOrientations(Orientation(0), 600, 600), Orientation(3));
}

TEST(OrientationRules, SelectTheDeviceOrientation)
{
    struct Case {
        int current;
        int requested;
        std::int32_t width;
        std::int32_t height;
        int selected;
    };
    const std::vector<Case> table = {
        {0, 3, 800, 480, 1},
        {0, 6, 800, 480, 4},
        {2, 3, 800, 480, 2},
        {0, 6, 480, 800, 4},
        {0, 3, 480, 800, 1},
        {0, 2, 480, 800, 2},
        {4, 0, 480, 800, 4},
        {1, 0, 480, 800, 4},
        {2, 0, 800, 480, 2},
        {4, 0, 800, 480, 1},
        {1, 8, 800, 480, 0},
    };
    for (const Case& c : table) {
        GameWindow window;
        window.setCurrentOrientationProperty(Orientation(c.current));
        EXPECT_EQ(window.selectDeviceOrientation(Orientation(c.requested), c.width, c.height), Orientation(c.selected))
            << c.current << " " << c.requested << " " << c.width << "x" << c.height;
    }
}

TEST(OrientationRules, FromBounds)
{
    const GameWindow window;
    EXPECT_EQ(window.orientationFromBounds(Rectangle(0, 0, 0, 10)), Orientation(0));
    EXPECT_EQ(window.orientationFromBounds(Rectangle(0, 0, 10, -1)), Orientation(0));
    EXPECT_EQ(window.orientationFromBounds(Rectangle(0, 0, 9, 10)), Orientation(4));
    EXPECT_EQ(window.orientationFromBounds(Rectangle(0, 0, 10, 10)), Orientation(1));
}

TEST_F(BoundWindow, ArrowKeysRotateOnlyWhenExactlyOneBecomesHeld)
{
    int notified = 0;
    window.setKeyboardOrientationChangedInternal([&] { ++notified; });
    HoldKeys({38});  // emulation off: ignored
    EXPECT_EQ(window.getKeyboardOrientationInternal(), Orientation(0));

    window.setKeyboardOrientationEmulationEnabledEXT(true);
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(window.isPlatformOrientationRefreshPendingInternal());
    HoldKeys({38});
    EXPECT_EQ(window.getKeyboardOrientationInternal(), DisplayOrientation::Portrait);
    HoldKeys({38, 37});
    EXPECT_EQ(window.getKeyboardOrientationInternal(), DisplayOrientation::Portrait);
    HoldKeys({37, 65});
    EXPECT_EQ(window.getKeyboardOrientationInternal(), DisplayOrientation::LandscapeLeft);
    HoldKeys({37});
    EXPECT_EQ(notified, 3);
    HoldKeys({39}, false);
    EXPECT_EQ(window.getKeyboardOrientationInternal(), DisplayOrientation::LandscapeLeft);
    HoldKeys({39});
    EXPECT_EQ(window.getKeyboardOrientationInternal(), DisplayOrientation::LandscapeRight);
    // The keyboard's choice does not move the window's orientation by itself.
    EXPECT_EQ(window.getCurrentOrientationProperty(), DisplayOrientation::LandscapeLeft);
    EXPECT_EQ(window.selectKeyboardOrientation(Orientation(3), 800, 480), DisplayOrientation::LandscapeRight);
    EXPECT_EQ(window.selectKeyboardOrientation(Orientation(0), 480, 800), DisplayOrientation::Portrait);

    window.setKeyboardOrientationEmulationEnabledEXT(false);
    EXPECT_TRUE(window.isPlatformOrientationRefreshPendingInternal());
    EXPECT_EQ(window.getKeyboardOrientationInternal(), Orientation(0));
    EXPECT_EQ(notified, 5);
    window.clearPlatformOrientationRefreshPendingInternal();
    EXPECT_FALSE(window.isPlatformOrientationRefreshPendingInternal());
}

TEST_F(BoundWindow, EmulationKeepsThePlatformFromDrivingTheOrientation)
{
    window.setKeyboardOrientationEmulationEnabledEXT(true);
    platform.bounds = {0, 0, 480, 800};
    window.updateFromPlatform();
    window.SetSupportedOrientations(Orientation(2));
    EXPECT_EQ(window.getCurrentOrientationProperty(), DisplayOrientation::LandscapeLeft);
    EXPECT_EQ(events, Journal{"ClientSizeChanged"});
}

TEST_F(BoundWindow, CompletedDropDeliversFilesOnceAndEachText)
{
    Journal delivered;
    window.FileDropEXT += [&](System::Object*, const FileDropEventArgsEXT& args) {
        std::string line = "files";
        for (const std::string& file : args.getFilesProperty()) {
            line += " " + file;
        }
        delivered.push_back(line);
        // A new drop may start from a handler: the finished one is already taken out.
        Drop(DropKind::Begin);
        Drop(DropKind::File, "/next");
    };
    window.TextDropEXT += [&](System::Object*, const TextDropEventArgsEXT& args) {
        delivered.push_back("text " + args.getTextProperty());
    };
    Drop(DropKind::Begin);
    Drop(DropKind::File, "/a.png");
    Drop(DropKind::Position);
    Drop(DropKind::Text, "hello");
    Drop(DropKind::File, "/b.png");
    Drop(DropKind::Complete);
    EXPECT_EQ(delivered, (Journal{"files /a.png /b.png", "text hello"}));

    delivered.clear();
    Drop(DropKind::Complete);
    Drop(DropKind::Complete);
    EXPECT_EQ(delivered, (Journal{"files /next", "files /next"}));

    delivered.clear();
    Drop(DropKind::Text, "stray");
    Drop(DropKind::Begin);
    Drop(static_cast<DropKind>(9), "ignored");
    Drop(DropKind::Complete);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(BoundWindow, ScreenDeviceChangeMustBeBegun)
{
    try {
        window.EndScreenDeviceChange("x", 640, 480);
        FAIL() << "no exception";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_EQ(e.getMessageProperty(), "BeginScreenDeviceChange must be called first.");
    }
    EXPECT_TRUE(platform.journal.empty());
    EXPECT_EQ(window.getScreenDeviceNameProperty(), "Display 1");
}

TEST_F(BoundWindow, ScreenDeviceChangeResizesSwitchesAndCentres)
{
    window.BeginScreenDeviceChange(false);
    window.EndScreenDeviceChange("", 640, 400);
    EXPECT_EQ(platform.journal, (Journal{"SetSize 640x400", "Sync", "SetFullscreenMode 0", "CenterOnDisplay"}));
    EXPECT_EQ(window.getScreenDeviceNameProperty(), "Display 1");
    EXPECT_EQ(events, Journal{"ClientSizeChanged"});

    platform.journal.clear();
    events.clear();
    platform.displayName = "";
    window.BeginScreenDeviceChange(true);
    window.EndScreenDeviceChange("Adapter", 1024, 768);
    EXPECT_EQ(platform.journal, (Journal{"SetSize 1024x768", "Sync", "SetFullscreenMode 2"}));
    EXPECT_EQ(events, (Journal{"ClientSizeChanged", "ScreenDeviceNameChanged Adapter"}));
    EXPECT_THROW(window.EndScreenDeviceChange("Adapter"), System::InvalidOperationException);

    platform.journal.clear();
    window.BeginScreenDeviceChange(false);
    window.EndScreenDeviceChange("Adapter", 0, 768);
    EXPECT_EQ(platform.journal, Journal{"SetFullscreenMode 0"});
}

TEST_F(BoundWindow, ScreenDeviceChangeWithoutSizeKeepsTheCurrentOne)
{
    platform.bounds = {0, 0, 480, 800};
    window.BeginScreenDeviceChange(false);
    window.EndScreenDeviceChange("Adapter");
    EXPECT_EQ(platform.journal, (Journal{"SetSize 480x800", "Sync", "SetFullscreenMode 0", "CenterOnDisplay"}));
    // The refresh may turn the window portrait, but no orientation event is raised here.
    EXPECT_EQ(window.getCurrentOrientationProperty(), DisplayOrientation::Portrait);
    EXPECT_EQ(events, Journal{"ClientSizeChanged"});
}

TEST(DebugContextHotkeys, AreOffAndRecogniseOnlyFreshPresses)
{
    VRA::Platform::KeyEvent event;
    event.down = true;
    event.keyCode = 120;
    EXPECT_FALSE(VRA::Internal::Runtime::DebugContextHotkeysEnabled());
    EXPECT_EQ(VRA::Internal::Runtime::ClassifyDebugContextHotkey(
                  event, VRA::Internal::Runtime::DebugContextHotkeysEnabled()),
        0);
    EXPECT_EQ(VRA::Internal::Runtime::ClassifyDebugContextHotkey(event, true), 1);
    event.keyCode = 121;
    EXPECT_EQ(VRA::Internal::Runtime::ClassifyDebugContextHotkey(event, true), 2);
    event.repeat = true;
    EXPECT_EQ(VRA::Internal::Runtime::ClassifyDebugContextHotkey(event, true), 0);
    event.repeat = false;
    event.down = false;
    EXPECT_EQ(VRA::Internal::Runtime::ClassifyDebugContextHotkey(event, true), 0);
    event.down = true;
    event.keyCode = 122;
    EXPECT_EQ(VRA::Internal::Runtime::ClassifyDebugContextHotkey(event, true), 0);
}

}  // namespace
