#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Platform.h"
#include "framework/platform/SdlGlobalStateLock.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace VRA::Platform;
using VRA::Platform::Sdl3::Sdl3Platform;
using VRA::Platform::Sdl3::SdlGlobalStateLock;

namespace {

bool running(Sdl::InitFlags flag)
{
    return Sdl::WasInit(flag) != 0;
}

TEST(Sdl3Platform, EveryAcquisitionNeedsItsRelease)
{
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_AUDIO)) << Sdl::GetError();  // someone else's reference
    {
        Sdl3Platform platform;
        platform.AcquireSubsystem(PlatformSubsystem::Audio);
        platform.AcquireSubsystem(PlatformSubsystem::Audio);
        platform.ReleaseSubsystem(PlatformSubsystem::Audio);
        platform.ReleaseSubsystem(PlatformSubsystem::Audio);
        platform.ReleaseSubsystem(PlatformSubsystem::Audio);  // extra: must not take the other reference
        EXPECT_TRUE(platform.IsSubsystemInitialized(PlatformSubsystem::Audio));
        platform.ReleaseSubsystem(PlatformSubsystem::Sensor);  // never acquired
    }
    EXPECT_TRUE(running(Sdl::INIT_AUDIO));
    Sdl::QuitSubSystem(Sdl::INIT_AUDIO);
    EXPECT_FALSE(running(Sdl::INIT_AUDIO));
}

TEST(Sdl3Platform, DestructionReleasesWhatIsStillHeld)
{
    {
        Sdl3Platform platform;
        platform.AcquireSubsystem(PlatformSubsystem::Video);
        platform.AcquireSubsystem(PlatformSubsystem::Video);
        platform.AcquireSubsystem(PlatformSubsystem::Gamepad);
        EXPECT_TRUE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
        EXPECT_TRUE(platform.IsSubsystemInitialized(PlatformSubsystem::Gamepad));
    }
    EXPECT_FALSE(running(Sdl::INIT_VIDEO));
    EXPECT_FALSE(running(Sdl::INIT_GAMEPAD));
}

TEST(Sdl3Platform, VideoFailureNamesTheDriversOfTheBuild)
{
    VraTest::ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "no-such-driver");
    Sdl3Platform platform;
    try {
        platform.AcquireSubsystem(PlatformSubsystem::Video);
        FAIL() << "video started with an unknown driver";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "AcquireSubsystem(Video)");
        const std::string& detail = e.GetDetail();
        const auto list = detail.find("; this SDL build contains these video drivers: ");
        ASSERT_NE(list, std::string::npos) << detail;
        EXPECT_GT(list, 0u) << "SDL's own error comes first";
        EXPECT_NE(detail.find("offscreen", list), std::string::npos) << detail;
        EXPECT_NE(detail.find(", ", list + 10), std::string::npos) << detail;
    }
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Video));
    platform.ReleaseSubsystem(PlatformSubsystem::Video);  // nothing was counted
}

TEST(Sdl3Platform, HeadlessVideoHasNoRelativeMouseOrCursorShapes)
{
    Sdl3Platform platform;
    PlatformCapabilities before = platform.GetCapabilities();
    EXPECT_TRUE(before.relativeMouse);
    EXPECT_TRUE(before.cursorShapes);

    platform.AcquireSubsystem(PlatformSubsystem::Video);
    const PlatformCapabilities headless = platform.GetCapabilities();
    for (PlatformCapability capability : AllCapabilities()) {
        // SDL2 adds native file dialogs and clipboard data to what is missing.
        const bool expected = capability != PlatformCapability::RelativeMouse
            && capability != PlatformCapability::CursorShapes && capability != PlatformCapability::Camera
            && capability != PlatformCapability::PrimarySelection
            && capability != PlatformCapability::NativeFileDialog
            && capability != PlatformCapability::ClipboardData;
        EXPECT_EQ(Supports(headless, capability), expected) << ToString(capability);
        EXPECT_EQ(platform.Supports(capability), expected) << ToString(capability);
    }
}

TEST(Sdl3Platform, ControllerStartIsCountedAndNeverRepeated)
{
    Sdl3Platform platform;
    platform.EnsureControllerSubsystem();
    EXPECT_TRUE(platform.IsSubsystemInitialized(PlatformSubsystem::Gamepad));
    platform.ReleaseSubsystem(PlatformSubsystem::Gamepad);
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Gamepad));
    platform.GetJoystick();
    platform.EnsureControllerSubsystem();
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Gamepad));
}

TEST(Sdl3Platform, OwnHapticStartSurvivesCallerReleases)
{
    {
        Sdl3Platform platform;
        platform.GetHaptics();
        ASSERT_TRUE(platform.IsSubsystemInitialized(PlatformSubsystem::Haptic)) << Sdl::GetError();
        platform.AcquireSubsystem(PlatformSubsystem::Haptic);
        platform.ReleaseSubsystem(PlatformSubsystem::Haptic);
        platform.ReleaseSubsystem(PlatformSubsystem::Haptic);
        platform.GetHaptics();  // started once only
        EXPECT_TRUE(platform.IsSubsystemInitialized(PlatformSubsystem::Haptic));
    }
    EXPECT_FALSE(running(Sdl::INIT_HAPTIC));
}

class CountingTray : public IPlatformTray {
public:
    static int made;
    CountingTray() { ++made; }
};
int CountingTray::made = 0;

TEST(Sdl3Platform, TrayComesFromTheInstalledFactoryOnce)
{
    Sdl3Platform platform;
    EXPECT_EQ(platform.GetTrayService(), nullptr);
    CountingTray::made = 0;
    Sdl3Platform::InstallTray([]() -> std::unique_ptr<IPlatformTray> { return std::make_unique<CountingTray>(); });
    IPlatformTray* tray = platform.GetTrayService();
    EXPECT_NE(tray, nullptr);
    EXPECT_EQ(platform.GetTrayService(), tray);
    EXPECT_EQ(CountingTray::made, 1);
    Sdl3Platform::InstallTray(nullptr);
    EXPECT_EQ(platform.GetTrayService(), nullptr);

    // No camera drivers: even an installed factory gives nothing.
    Sdl3Platform::InstallCamera([]() -> std::unique_ptr<IPlatformCameraProvider> { return nullptr; });
    EXPECT_EQ(platform.GetCameraService(), nullptr);
    Sdl3Platform::InstallCamera(nullptr);
}

TEST(Sdl3Platform, ClockAdvancesWithDelay)
{
    Sdl3Platform platform;
    EXPECT_EQ(platform.GetName(), "SDL3");
    EXPECT_GT(platform.GetPerformanceFrequency(), 0u);
    const std::uint64_t ticks = platform.GetTicksMilliseconds();
    const std::uint64_t counter = platform.GetPerformanceCounter();
    platform.Delay(20);
    EXPECT_GE(platform.GetTicksMilliseconds() - ticks, 20u);
    EXPECT_GT(platform.GetPerformanceCounter(), counter);
}

TEST(SdlGlobalStateLock, RecordsItsOwnerForReentrantUsers)
{
    EXPECT_FALSE(SdlGlobalStateLock::HeldByCurrentThread());
    {
        const SdlGlobalStateLock lock;
        EXPECT_TRUE(SdlGlobalStateLock::HeldByCurrentThread());
        EXPECT_FALSE(SdlGlobalStateLock::UnlessHeld().has_value());
        bool heldElsewhere = true;
        std::thread other([&] { heldElsewhere = SdlGlobalStateLock::HeldByCurrentThread(); });
        other.join();
        EXPECT_FALSE(heldElsewhere);
    }
    EXPECT_FALSE(SdlGlobalStateLock::HeldByCurrentThread());
    EXPECT_TRUE(SdlGlobalStateLock::UnlessHeld().has_value());
}

}  // namespace
