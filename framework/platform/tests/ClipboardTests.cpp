#include "framework/platform/PlatformException.h"
#include "framework/platform/PlatformNotSupportedException.h"
#include "framework/platform/Sdl3Clipboard.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <gtest/gtest.h>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

class ClipboardWithVideo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO)); }
    void TearDown() override { Sdl::QuitSubSystem(Sdl::INIT_VIDEO); }
};

TEST_F(ClipboardWithVideo, TextRoundTrips)
{
    Sdl3Clipboard clipboard;
    clipboard.SetText("seed \xE2\x9C\x93");
    EXPECT_TRUE(clipboard.HasText());
    EXPECT_EQ(clipboard.GetText(), "seed \xE2\x9C\x93");
    // The primary selection is not set here: SDL2 never frees its copy of it.
}

TEST(Clipboard, SettingTextWithoutVideoReportsSdlsReason)
{
    Sdl3Clipboard clipboard;
    try {
        clipboard.SetText("x");
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "Clipboard::SetText");
        EXPECT_FALSE(e.GetDetail().empty());
    }
    Sdl3PrimarySelection selection;
    try {
        selection.SetText("x");
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "PrimarySelection::SetText");
    }
    EXPECT_EQ(clipboard.GetText(), "");
}

TEST(Clipboard, DataUnderMimeTypesIsRefusedAsUnsupported)
{
    Sdl3Clipboard clipboard;
    Sdl3PrimarySelection selection;
    const std::vector<ClipboardOffer> offers = {{"text/plain", {'h', 'i'}}};
    for (IPlatformClipboard* target : {static_cast<IPlatformClipboard*>(&clipboard),
             static_cast<IPlatformClipboard*>(&selection)}) {
        try {
            target->SetData(offers);
            FAIL();
        } catch (const PlatformNotSupportedException& e) {
            EXPECT_EQ(e.GetCapability(), PlatformCapability::ClipboardData);
            EXPECT_STREQ(e.what(), "VRA::Platform: this clipboard does not support ClipboardData");
        }
        EXPECT_TRUE(target->GetMimeTypes().empty());
        EXPECT_FALSE(target->HasData("text/plain"));
        EXPECT_TRUE(target->GetData("text/plain").empty());
    }
}

TEST(Clipboard, OffersAreServedByExactMimeType)
{
    void* copy = Sdl3Clipboard::CopyOffers({{"image/png", {1, 2, 3}}, {"image/png", {9}}, {"text/plain", {}}});
    std::size_t size = 99;
    const auto* served = static_cast<const std::uint8_t*>(Sdl3Clipboard::ServeClipboardOffer(copy, "image/png", &size));
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(served[2], 3);
    size = 99;
    EXPECT_EQ(Sdl3Clipboard::ServeClipboardOffer(copy, "image/PNG", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(Sdl3Clipboard::ServeClipboardOffer(copy, nullptr, &size), nullptr);
    Sdl3Clipboard::ServeClipboardOffer(copy, "text/plain", &size);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(Sdl3Clipboard::ServeClipboardOffer(nullptr, "image/png", &size), nullptr);
    Sdl3Clipboard::ReleaseClipboardOffers(copy);
    Sdl3Clipboard::ReleaseClipboardOffers(nullptr);
}

}  // namespace
