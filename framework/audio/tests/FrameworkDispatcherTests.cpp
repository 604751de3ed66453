#include "framework/audio/FrameworkDispatcher.h"
#include "framework/audio/FrameworkUpdates.h"
#include "framework/platform/FrameworkNotifications.h"

#include <gtest/gtest.h>

#include <string>

using Microsoft::Xna::Framework::FrameworkDispatcher;
using VRA::Internal::FrameworkNotifications;
using VRA::Internal::FrameworkUpdates;
using Slot = FrameworkUpdates::Slot;

namespace {

std::string g_dispatchTrace;

void TraceStreaming() { g_dispatchTrace += "S"; }
void TraceMicrophones() { g_dispatchTrace += "M"; }
void TraceMedia() { g_dispatchTrace += "P"; }
void TraceOtherMedia() { g_dispatchTrace += "Q"; }
void TraceStorage() { g_dispatchTrace += "V"; }
void TraceTouch() { g_dispatchTrace += "T"; }

// Leaves the process-wide slots and hooks as every other test expects them.
class FrameworkDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedStorage_ = FrameworkNotifications::StorageDevices;
        savedTouch_ = FrameworkNotifications::TouchPanels;
        FrameworkNotifications::StorageDevices = nullptr;
        FrameworkNotifications::TouchPanels = nullptr;
        EmptySlots();
        g_dispatchTrace.clear();
    }
    void TearDown() override
    {
        EmptySlots();
        FrameworkNotifications::StorageDevices = savedStorage_;
        FrameworkNotifications::TouchPanels = savedTouch_;
        FrameworkUpdates::SetUpdateCalledAtLeastOnceForTests(false);
    }

private:
    static void EmptySlots()
    {
        for (Slot slot : {Slot::StreamingSounds, Slot::Microphones, Slot::Media}) {
            FrameworkUpdates::Install(slot, nullptr);
        }
    }
    FrameworkNotifications::Notification savedStorage_ = nullptr;
    FrameworkNotifications::Notification savedTouch_ = nullptr;
};

TEST_F(FrameworkDispatcherTest, UpdateWithNothingInstalledOnlyMarksTheFirstCall)
{
    FrameworkUpdates::SetUpdateCalledAtLeastOnceForTests(false);
    FrameworkDispatcher::Update();
    EXPECT_TRUE(FrameworkUpdates::UpdateCalledAtLeastOnce());
    EXPECT_EQ(g_dispatchTrace, "");
}

TEST_F(FrameworkDispatcherTest, SlotsRunInSlotOrderWhateverTheInstallOrderThenTheHooks)
{
    FrameworkNotifications::TouchPanels = TraceTouch;
    FrameworkNotifications::StorageDevices = TraceStorage;
    FrameworkUpdates::Install(Slot::Media, TraceMedia);
    FrameworkUpdates::Install(Slot::Microphones, TraceMicrophones);
    FrameworkUpdates::Install(Slot::StreamingSounds, TraceStreaming);
    FrameworkDispatcher::Update();
    FrameworkDispatcher::Update();
    EXPECT_EQ(g_dispatchTrace, "SMPVTSMPVT");
}

TEST_F(FrameworkDispatcherTest, InstallReplacesAndNullEmptiesTheSlot)
{
    FrameworkUpdates::Install(Slot::Media, TraceMedia);
    FrameworkUpdates::Install(Slot::Media, TraceOtherMedia);
    FrameworkUpdates::Install(Slot::StreamingSounds, TraceStreaming);
    FrameworkDispatcher::Update();
    EXPECT_EQ(g_dispatchTrace, "SQ");
    FrameworkUpdates::Install(Slot::StreamingSounds, nullptr);
    FrameworkDispatcher::Update();
    EXPECT_EQ(g_dispatchTrace, "SQQ");
}

TEST_F(FrameworkDispatcherTest, TestHookClearsTheFlagUntilTheNextUpdate)
{
    FrameworkDispatcher::Update();
    FrameworkUpdates::SetUpdateCalledAtLeastOnceForTests(false);
    EXPECT_FALSE(FrameworkUpdates::UpdateCalledAtLeastOnce());
    FrameworkDispatcher::Update();
    EXPECT_TRUE(FrameworkUpdates::UpdateCalledAtLeastOnce());
}

}  // namespace
