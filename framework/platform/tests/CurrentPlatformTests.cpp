#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/PlatformFactory.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/tests/FakePlatform.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace VRA::Platform;
using VRA::Platform::Testing::FakePlatform;
namespace PlatformDetail = VRA::Platform::Detail;

namespace {

class CurrentPlatform : public ::testing::Test {
protected:
    void SetUp() override { ResetCurrentPlatform(); }

    void TearDown() override
    {
        PlatformDetail::SetPinTransferFailureHandler(nullptr);
        ResetCurrentPlatform();
    }

    int ownerA = 0;
    int ownerB = 0;
};

bool videoRunning()
{
    return Sdl::WasInit(Sdl::INIT_VIDEO) != 0;
}

TEST_F(CurrentPlatform, DefaultPlatformIsMadeOnceOnFirstUse)
{
    EXPECT_FALSE(HasCurrentPlatform());
    IPlatform* first = GetCurrentPlatform();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), PlatformFactory::GetDefaultName());
    EXPECT_TRUE(HasCurrentPlatform());
    EXPECT_EQ(GetCurrentPlatform(), first);
}

TEST_F(CurrentPlatform, InstalledPlatformWinsAndUninstallingFallsBackToTheDefault)
{
    FakePlatform a;
    SetCurrentPlatform(&a);
    EXPECT_TRUE(HasCurrentPlatform());
    EXPECT_EQ(GetCurrentPlatform(), &a);
    SetCurrentPlatform(nullptr);
    EXPECT_FALSE(HasCurrentPlatform());
    EXPECT_NE(GetCurrentPlatform(), &a);
}

TEST_F(CurrentPlatform, PinsFollowTheInstalledPlatformAndComeBack)
{
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Video);
    ASSERT_TRUE(videoRunning());

    FakePlatform a;
    SetCurrentPlatform(&a);
    EXPECT_EQ(a.calls, std::vector<std::string>{"acquire Video"});
    EXPECT_FALSE(videoRunning());  // the default platform gave its acquisition back

    SetCurrentPlatform(nullptr);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"acquire Video", "release Video"}));
    EXPECT_TRUE(videoRunning());

    PlatformDetail::UnpinCurrentPlatformSubsystem(&ownerA);
    EXPECT_FALSE(videoRunning());
}

TEST_F(CurrentPlatform, UninstallingWithoutDefaultReleasesThePins)
{
    FakePlatform a;
    SetCurrentPlatform(&a);
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Audio);
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerB, PlatformSubsystem::Sensor);
    SetCurrentPlatform(nullptr);
    EXPECT_EQ(a.calls,
        (std::vector<std::string>{"acquire Audio", "acquire Sensor", "release Audio", "release Sensor"}));
    EXPECT_FALSE(HasCurrentPlatform());

    // The records are gone: unpinning releases nothing more.
    PlatformDetail::UnpinCurrentPlatformSubsystem(&ownerA);
    EXPECT_EQ(a.calls.size(), 4u);
}

TEST_F(CurrentPlatform, RepinningAcquiresTheNewBeforeReleasingTheOld)
{
    FakePlatform a;
    SetCurrentPlatform(&a);
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Video);
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Video);
    EXPECT_EQ(a.calls, std::vector<std::string>{"acquire Video"});
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Gamepad);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"acquire Video", "acquire Gamepad", "release Video"}));
    PlatformDetail::UnpinCurrentPlatformSubsystem(&ownerA);
    EXPECT_EQ(a.held[PlatformSubsystem::Gamepad], 0);
    EXPECT_EQ(a.held[PlatformSubsystem::Video], 0);
    SetCurrentPlatform(nullptr);
}

TEST_F(CurrentPlatform, FailedPinLeavesNoRecord)
{
    FakePlatform a;
    a.failAcquire = true;
    SetCurrentPlatform(&a);
    EXPECT_THROW(PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Haptic), PlatformException);
    a.failAcquire = false;
    PlatformDetail::UnpinCurrentPlatformSubsystem(&ownerA);
    EXPECT_EQ(a.calls, std::vector<std::string>{"acquire Haptic"});
    SetCurrentPlatform(nullptr);
}

TEST_F(CurrentPlatform, ReleaseFailuresAreSwallowed)
{
    FakePlatform a;
    a.failRelease = true;
    SetCurrentPlatform(&a);
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Audio);
    EXPECT_NO_THROW(PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Video));
    EXPECT_NO_THROW(PlatformDetail::UnpinCurrentPlatformSubsystem(&ownerA));
    EXPECT_NO_THROW(SetCurrentPlatform(nullptr));
}

TEST_F(CurrentPlatform, PinThatCannotMoveIsDroppedAndReported)
{
    FakePlatform a("A");
    FakePlatform b("B");
    SetCurrentPlatform(&a);
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Audio);
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerB, PlatformSubsystem::Video);

    std::vector<std::pair<const void*, std::string>> reports;
    PlatformDetail::SetPinTransferFailureHandler(
        [&](const void* owner, PlatformSubsystem subsystem, std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const PlatformException& e) {
                reports.emplace_back(owner, ToString(subsystem) + ": " + e.GetDetail());
            }
        });
    b.failAcquire = true;
    SetCurrentPlatform(&b);

    EXPECT_EQ(a.calls, (std::vector<std::string>{
                           "acquire Audio", "acquire Video", "release Audio", "release Video"}));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, &ownerA);
    EXPECT_EQ(reports[0].second, "Audio: scripted failure");

    // Only the failing pins are dropped.
    b.failAcquire = false;
    b.calls.clear();
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Audio);
    EXPECT_EQ(b.calls, std::vector<std::string>{"acquire Audio"});
    SetCurrentPlatform(nullptr);
}

TEST_F(CurrentPlatform, PartialTransferFailureKeepsTheOtherPins)
{
    FakePlatform a("A");
    FakePlatform b("B");
    SetCurrentPlatform(&a);
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerA, PlatformSubsystem::Audio);
    PlatformDetail::PinCurrentPlatformSubsystem(&ownerB, PlatformSubsystem::Video);
    PlatformDetail::SetPinTransferFailureHandler([](const void*, PlatformSubsystem, std::exception_ptr) {});
    b.failAcquireOf = {PlatformSubsystem::Video};
    SetCurrentPlatform(&b);
    EXPECT_EQ(a.held[PlatformSubsystem::Audio], 0);
    EXPECT_EQ(a.held[PlatformSubsystem::Video], 0);
    EXPECT_EQ(b.held[PlatformSubsystem::Audio], 1);
    EXPECT_EQ(b.held[PlatformSubsystem::Video], 0);

    SetCurrentPlatform(&a);  // only the Audio pin is left to move
    EXPECT_EQ(a.held[PlatformSubsystem::Audio], 1);
    EXPECT_EQ(a.held[PlatformSubsystem::Video], 0);
    EXPECT_EQ(b.held[PlatformSubsystem::Audio], 0);
    SetCurrentPlatform(nullptr);
}

TEST_F(CurrentPlatform, UnpinningNothingCreatesNothing)
{
    PlatformDetail::UnpinCurrentPlatformSubsystem(&ownerA);
    PlatformDetail::UnpinCurrentPlatformSubsystem(nullptr);
    EXPECT_FALSE(HasCurrentPlatform());
}

TEST_F(CurrentPlatform, NullOwnerIsRejectedBeforeAnything)
{
    try {
        PlatformDetail::PinCurrentPlatformSubsystem(nullptr, PlatformSubsystem::Video);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ambient subsystem pin owner must not be null");
    }
    EXPECT_FALSE(HasCurrentPlatform());
}

TEST(IPlatformDefaults, AdoptWindowHandleAcceptsOnlyThirtyTwoBitIds)
{
    FakePlatform fake("Fake");
    for (std::uint64_t bad : {std::uint64_t{0}, std::uint64_t{4294967296ull}}) {
        try {
            fake.AdoptWindowHandle(bad);
            FAIL() << bad;
        } catch (const PlatformException& e) {
            EXPECT_EQ(e.GetOperation(), "AdoptWindowHandle");
            EXPECT_EQ(e.GetDetail(), "window handle is not a valid platform window id");
        }
    }
    try {
        fake.AdoptWindowHandle(4294967295ull);
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "AdoptWindow(4294967295)");
        EXPECT_EQ(e.GetDetail(), "external window adoption is unsupported by Fake");
    }
    try {
        fake.AdoptNativeWindowHandle(5);
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_STREQ(e.what(), "VRA::Platform: AdoptNativeWindowHandle failed: native window adoption is "
                               "unsupported by Fake");
    }
    EXPECT_EQ(fake.GetPrimarySelection(), nullptr);
}

TEST(IPlatformDefaults, SupportsReadsTheCapabilitySet)
{
    FakePlatform fake;
    fake.capabilities.joystick = true;
    EXPECT_TRUE(fake.Supports(PlatformCapability::Joystick));
    EXPECT_FALSE(fake.Supports(PlatformCapability::Gamepad));
}

TEST(PlatformSubsystem, Names)
{
    EXPECT_EQ(ToString(PlatformSubsystem::Sensor), "Sensor");
    EXPECT_EQ(ToString(PlatformSubsystem::Haptic), "Haptic");
    EXPECT_EQ(ToString(static_cast<PlatformSubsystem>(7)), "Video");
    EXPECT_EQ(ToString(static_cast<PlatformSubsystem>(-1)), "Video");
}

}  // namespace
