#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Dialogs.h"
#include "framework/platform/Sdl3SystemInfo.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

TEST(Sdl3Dialogs, FirstButtonAnswersReturnAndLastEscape)
{
    const std::vector<std::string> one = {"OK"};
    auto described = Sdl3Dialogs::DescribeButtons(one);
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described[0].flags, Sdl::MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | Sdl::MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);

    const std::vector<std::string> three = {"Save", "Discard", "Cancel"};
    described = Sdl3Dialogs::DescribeButtons(three);
    ASSERT_EQ(described.size(), 3u);
    EXPECT_EQ(described[0].flags, Sdl::MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
    EXPECT_EQ(described[1].flags, 0u);
    EXPECT_EQ(described[2].flags, Sdl::MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(described[i].buttonID, i);
        EXPECT_STREQ(described[i].text, three[i].c_str());
    }
}

TEST(Sdl3Dialogs, SeverityFlags)
{
    EXPECT_EQ(Sdl3Dialogs::SeverityFlag(MessageBoxSeverity::Information), 0x40u);
    EXPECT_EQ(Sdl3Dialogs::SeverityFlag(MessageBoxSeverity::Warning), 0x20u);
    EXPECT_EQ(Sdl3Dialogs::SeverityFlag(MessageBoxSeverity::Error), 0x10u);
    EXPECT_EQ(Sdl3Dialogs::SeverityFlag(static_cast<MessageBoxSeverity>(5)), 0x40u);
}

TEST(Sdl3Dialogs, MessageBoxNeedsButtons)
{
    Sdl3Dialogs dialogs;
    try {
        dialogs.ShowMessageBoxWithButtons(MessageBoxSeverity::Error, "t", "m", {}, nullptr);
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "ShowMessageBoxWithButtons");
        EXPECT_EQ(e.GetDetail(), "no buttons were supplied");
    }
}

TEST(Sdl3Dialogs, FileDialogsNeedACallback)
{
    Sdl3Dialogs dialogs;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"ShowOpenFileDialog", [&] { dialogs.ShowOpenFileDialog(nullptr, {}, "", false, nullptr); }},
        {"ShowSaveFileDialog", [&] { dialogs.ShowSaveFileDialog(nullptr, {}, "", nullptr); }},
        {"ShowOpenFolderDialog", [&] { dialogs.ShowOpenFolderDialog(nullptr, "", true, nullptr); }},
    };
    for (const auto& [operation, call] : calls) {
        try {
            call();
            FAIL() << operation;
        } catch (const PlatformException& e) {
            EXPECT_EQ(e.GetOperation(), operation);
            EXPECT_EQ(e.GetDetail(), "no result callback was supplied");
        }
    }
}

TEST(Sdl3Dialogs, ADialogThatCannotOpenAnswersOnceWithNothing)
{
    Sdl3Dialogs dialogs;
    int calls = 0;
    std::vector<std::string> received = {"stale"};
    dialogs.ShowOpenFileDialog(
        [&](const std::vector<std::string>& paths) {
            ++calls;
            received = paths;
        },
        {{"Levels", "lvl;dat"}}, "/tmp", true, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(received.empty());
    dialogs.ShowSaveFileDialog([&](const std::vector<std::string>&) { ++calls; }, {}, "", nullptr);
    dialogs.ShowOpenFolderDialog([&](const std::vector<std::string>&) { ++calls; }, "", false, nullptr);
    EXPECT_EQ(calls, 3);
}

TEST(Sdl3Dialogs, AFailedDialogIsToldApartFromACancelledOne)
{
    // Without dialog support every dialog fails at once, before the call returns.
    Sdl3Dialogs dialogs;
    std::vector<FileDialogResult> results;
    const auto record = [&](const FileDialogResult& result) { results.push_back(result); };
    dialogs.ShowOpenFileDialog(record, {}, "", false, nullptr);
    dialogs.ShowSaveFileDialog(record, {}, "", nullptr);
    dialogs.ShowOpenFolderDialog(record, "", true, nullptr);
    ASSERT_EQ(results.size(), 3u);
    for (const FileDialogResult& result : results) {
        EXPECT_TRUE(result.Failed);
        EXPECT_EQ(result.Error, "file dialogs are not available");
        EXPECT_TRUE(result.Paths.empty());
    }
}

TEST(SdlDialogLayer, AnErrorPassesNoListAndSetsTheErrorText)
{
    struct Seen {
        int calls = 0;
        bool hadList = true;
        int filter = 0;
    } seen;
    Sdl::ShowOpenFileDialog(
        [](void* userdata, const char* const* filelist, int filter) {
            auto* s = static_cast<Seen*>(userdata);
            ++s->calls;
            s->hadList = filelist != nullptr;
            s->filter = filter;
        },
        &seen, nullptr, nullptr, 0, nullptr, false);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_FALSE(seen.hadList);
    EXPECT_EQ(seen.filter, -1);
    EXPECT_STREQ(Sdl::GetError(), "file dialogs are not available");
}

TEST(Sdl3Dialogs, ThrowingCallbackStopsAtTheDialog)
{
    Sdl3Dialogs dialogs;
    EXPECT_NO_THROW(dialogs.ShowOpenFileDialog(
        [](const std::vector<std::string>&) { throw std::runtime_error("game code failed"); }, {}, "", false,
        nullptr));
    EXPECT_NO_THROW(dialogs.ShowOpenFolderDialog([](const std::vector<std::string>&) { throw 42; }, "", false, nullptr));
}

TEST(Sdl3SystemInfo, PowerStatesAreRenumbered)
{
    const std::pair<int, PowerState> cases[] = {{0, PowerState::Unknown}, {-1, PowerState::Error},
        {1, PowerState::OnBattery}, {2, PowerState::NoBattery}, {3, PowerState::Charging}, {4, PowerState::Charged},
        {5, PowerState::Unknown}, {-7, PowerState::Unknown}};
    for (const auto& [sdl, expected] : cases) {
        EXPECT_EQ(Sdl3SystemInfo::ToPowerState(sdl), expected) << sdl;
    }
}

TEST(Sdl3SystemInfo, DescribesThisMachine)
{
    Sdl3SystemInfo info;
    EXPECT_EQ(info.GetPlatformName(), "Linux");
    EXPECT_GT(info.GetLogicalCoreCount(), 0);
    EXPECT_GT(info.GetSystemMemoryMegabytes(), 0);
    for (const PreferredLocale& locale : info.GetPreferredLocales()) {
        EXPECT_FALSE(locale.Language.empty());
    }
    const PowerInfo power = info.GetPowerInfo();
    EXPECT_GE(power.Percent, -1);
    EXPECT_GE(power.Seconds, -1);
}

}  // namespace
