#include "framework/platform/PlatformCapabilities.h"
#include "framework/platform/PlatformException.h"
#include "framework/platform/PlatformNotSupportedException.h"

#include <gtest/gtest.h>

using namespace VRA::Platform;

namespace {

TEST(PlatformException, MessageNamesOperationThenDetail)
{
    const PlatformException e("AdoptWindow", "window id must be non-zero");
    EXPECT_STREQ(e.what(), "VRA::Platform: AdoptWindow failed: window id must be non-zero");
    EXPECT_EQ(e.GetOperation(), "AdoptWindow");
    EXPECT_EQ(e.GetDetail(), "window id must be non-zero");
}

TEST(PlatformException, EmptyDetailEndsAfterFailed)
{
    EXPECT_STREQ(PlatformException("Window::Show", "").what(), "VRA::Platform: Window::Show failed");
    const PlatformException bare("Window::Hide");
    EXPECT_STREQ(bare.what(), "VRA::Platform: Window::Hide failed");
    EXPECT_TRUE(bare.GetDetail().empty());
}

TEST(PlatformNotSupportedException, NamesSubjectAndCapability)
{
    const PlatformNotSupportedException e(static_cast<PlatformCapability>(12), "SDL3");
    EXPECT_STREQ(e.what(), "VRA::Platform: SDL3 does not support RelativeMouse");
    EXPECT_EQ(e.GetOperation(), "RelativeMouse");
    EXPECT_TRUE(e.GetDetail().empty());
    EXPECT_EQ(e.GetCapability(), PlatformCapability::RelativeMouse);
}

TEST(PlatformNotSupportedException, IsCaughtAsPlatformException)
{
    try {
        throw PlatformNotSupportedException(PlatformCapability::ClipboardData, "this clipboard");
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "ClipboardData");
        return;
    }
    FAIL() << "not caught as PlatformException";
}

TEST(PlatformCapability, NamesFollowTheEnumeration)
{
    struct Case {
        int value;
        const char* name;
    };
    const Case cases[] = {{0, "MultipleWindows"}, {5, "SurfacePresentation"}, {15, "InputDeviceEnumeration"},
        {24, "NativeFileDialog"}, {29, "PrimarySelection"}, {30, "ClipboardData"},
        // Out of range falls back to the first name.
        {31, "MultipleWindows"}, {-1, "MultipleWindows"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(static_cast<PlatformCapability>(c.value)), c.name) << c.value;
    }
}

TEST(PlatformCapability, AllCapabilitiesIsOneStableAscendingList)
{
    const auto& all = AllCapabilities();
    ASSERT_EQ(all.size(), 31u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(all[i]), i);
    }
    EXPECT_EQ(&AllCapabilities(), &all);
}

TEST(PlatformCapabilities, EachFlagBelongsToItsOwnCapability)
{
    // Setting one flag at a time must light exactly that capability.
    for (PlatformCapability capability : AllCapabilities()) {
        PlatformCapabilities set;
        set.Set(capability, true);
        for (PlatformCapability other : AllCapabilities()) {
            EXPECT_EQ(Supports(set, other), other == capability) << ToString(capability) << " vs " << ToString(other);
        }
    }
    PlatformCapabilities named;
    named.relativeMouse = true;
    named.clipboardData = true;
    EXPECT_TRUE(Supports(named, PlatformCapability::RelativeMouse));
    EXPECT_TRUE(Supports(named, PlatformCapability::ClipboardData));
    EXPECT_FALSE(Supports(named, PlatformCapability::CursorShapes));
}

TEST(PlatformCapabilities, OutOfRangeIsNeverSupported)
{
    PlatformCapabilities all;
    for (PlatformCapability capability : AllCapabilities()) {
        all.Set(capability, true);
    }
    all.Set(static_cast<PlatformCapability>(31), true);
    EXPECT_FALSE(Supports(all, static_cast<PlatformCapability>(31)));
    EXPECT_FALSE(Supports(all, static_cast<PlatformCapability>(-1)));
}

}  // namespace
