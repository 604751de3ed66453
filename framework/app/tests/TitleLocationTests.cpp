#include "framework/app/TitleContainer.h"
#include "framework/app/TitleLocation.h"
#include "framework/platform/TitlePathRegistry.h"
#include "framework/app/tests/FakeTitlePlatform.h"
#include "framework/platform/tests/LogCapture.h"

#include "framework/platform/CurrentPlatform.h"

#include "runtime/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

using Microsoft::Xna::Framework::TitleContainer;
using Microsoft::Xna::Framework::TitleLocation;

namespace {

// The title folder is found once per process, so each case runs in a process
// of its own, from a state in which nothing has asked for it yet.
void InFreshProcess(const std::function<bool(VraTest::FakeTitlePlatform&)>& body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            VraTest::FakeTitlePlatform platform;
            VRA::Platform::SetCurrentPlatform(&platform);
            const bool passed = body(platform);
            VRA::Platform::SetCurrentPlatform(nullptr);
            std::exit(passed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TitleLocationDetection, AsksThePlatformOnceAndPublishesWhatItFound)
{
    InFreshProcess([](VraTest::FakeTitlePlatform& platform) {
        platform.fileSystem.basePath = "/opt/ombrix/";
        const bool absentBefore = !VRA::Internal::TryGetTitlePath().has_value();
        const bool found = TitleLocation::Path() == "/opt/ombrix/" && TitleLocation::getPathProperty() == "/opt/ombrix/";
        return absentBefore && found && platform.fileSystem.basePathQueries == 1
            && VRA::Internal::TryGetTitlePath() == std::optional<std::string>("/opt/ombrix/");
    });
}

TEST(TitleLocationDetection, FallsBackToTheWorkingFolderInGenericForm)
{
    InFreshProcess([](VraTest::FakeTitlePlatform&) {
        const std::string expected = std::filesystem::current_path().generic_string();
        TitleLocation::EnsureInitialized();
        return TitleLocation::Path() == expected && expected.back() != '/';
    });
}

TEST(TitleLocationDetection, FolderSetBeforeFirstUseKeepsThePlatformOutOfIt)
{
    InFreshProcess([](VraTest::FakeTitlePlatform& platform) {
        TitleLocation::setPathProperty("/set/by/host");
        const bool first = TitleLocation::Path() == "/set/by/host";
        TitleLocation::setPathProperty("/again");
        return first && TitleLocation::Path() == "/again"
            && VRA::Internal::TryGetTitlePath() == std::optional<std::string>("/again")
            && platform.fileSystem.basePathQueries == 0;
    });
}

TEST(TitleLocationDetection, FirstOpenedTitleFileDetectsTheFolder)
{
    InFreshProcess([](VraTest::FakeTitlePlatform& platform) {
        // Made and removed inside the fresh process, which ends without unwinding.
        const VraTest::TemporaryFolder folder;
        VraTest::WriteFile(folder.Path("Data.txt"), "d");
        const std::string root = folder.Root().generic_string() + "/";
        const VraTest::LogCapture quiet;
        platform.fileSystem.basePath = root;
        const auto stream = TitleContainer::OpenStream("data.TXT");
        return stream != nullptr && VRA::Internal::TryGetTitlePath() == std::optional<std::string>(TitleLocation::Path())
            && TitleLocation::Path() == root;
    });
}

TEST(TitleLocationDetection, DetectionLeavesNoStateBehind)
{
    InFreshProcess([](VraTest::FakeTitlePlatform& platform) {
        platform.fileSystem.basePath = "/base/";
        const bool detected = TitleLocation::DetectBasePath() == "/base/";
        return detected && !VRA::Internal::TryGetTitlePath().has_value();
    });
}

}  // namespace
