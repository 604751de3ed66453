#include "framework/platform/sdl3compat/StableDeviceIds.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

using VRA::Platform::Sdl::Detail::StableDeviceIds;

namespace {

using Ids = std::vector<std::uint32_t>;

TEST(StableDeviceIds, ADeviceKeepsItsIdWhileThoseBeforeItComeAndGo)
{
    StableDeviceIds ids;
    ids.Reconcile({"left", "middle", "right"});
    ASSERT_EQ(ids.Ids(), (Ids{1, 2, 3}));

    // Unplugging the middle one moves "right" to position 1 in SDL2.
    ids.Reconcile({"left", "right"});
    EXPECT_EQ(ids.Ids(), (Ids{1, 3}));
    EXPECT_EQ(ids.IndexOf(3), 1);
    EXPECT_EQ(ids.IndexOf(2), -1);
    EXPECT_EQ(ids.RemovedIdAt(1), 2u);

    // A device plugged in again is a new device, as under SDL3.
    ids.Reconcile({"middle", "left", "right"});
    EXPECT_EQ(ids.Ids(), (Ids{4, 1, 3}));
    EXPECT_EQ(ids.RemovedIdAt(1), 2u);  // nothing went away this time

    ids.Reconcile({"middle", "left", "right"});
    EXPECT_EQ(ids.Ids(), (Ids{4, 1, 3}));
    ids.Reconcile({});
    EXPECT_TRUE(ids.Ids().empty());
    EXPECT_EQ(ids.RemovedIdAt(2), 3u);
}

TEST(StableDeviceIds, TwinsAreTrackedByOrder)
{
    StableDeviceIds ids;
    ids.Reconcile({"pad", "pad", "wheel"});
    ids.Reconcile({"pad", "wheel"});
    EXPECT_EQ(ids.IdAt(1), 3u);
    EXPECT_EQ(ids.Ids().size(), 2u);
}

TEST(StableDeviceIds, EveryPositionAndIdOutsideTheListIsRefused)
{
    StableDeviceIds ids;
    ids.Reconcile({"only"});
    for (const int index : {-1, 1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(ids.IdAt(index), 0u) << index;
        EXPECT_EQ(ids.RemovedIdAt(index), 0u) << index;
    }
    for (const std::uint32_t id : {0u, 2u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(ids.IndexOf(id), -1) << id;
    }
    EXPECT_EQ(ids.IdAt(0), 1u);
    EXPECT_EQ(ids.IndexOf(1), 0);
}

}  // namespace
