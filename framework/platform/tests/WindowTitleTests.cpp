#include "framework/platform/AssemblyInfo.h"
#include "framework/platform/DefaultWindowTitle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using VRA::Internal::GetDefaultWindowTitle;
using VRA::Internal::WindowTitleFromExecutablePath;

namespace {

class DefaultWindowTitle : public ::testing::Test {
protected:
    void SetUp() override { VRA::SetAssemblyTitleEXT(""); }
    void TearDown() override { VRA::SetAssemblyTitleEXT(""); }
};

TEST_F(DefaultWindowTitle, AssemblyTitleWinsOverTheExecutable)
{
    VRA::SetAssemblyTitleEXT("Sky");
    EXPECT_EQ(VRA::GetAssemblyTitleEXT(), "Sky");
    EXPECT_EQ(GetDefaultWindowTitle(), "Sky");
}

TEST_F(DefaultWindowTitle, ComesFromTheRunningExecutableWithoutATitle)
{
    VRA::SetAssemblyTitleEXT("Sky");
    VRA::SetAssemblyTitleEXT("");
    const std::string executable = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    EXPECT_EQ(GetDefaultWindowTitle(), executable);
    EXPECT_EQ(GetDefaultWindowTitle(), "vra_platform_tests");
}

TEST_F(DefaultWindowTitle, AttributeSetsTheTitle)
{
    const VRA::AssemblyTitleAttributeEXT attribute("Declared");
    EXPECT_EQ(GetDefaultWindowTitle(), "Declared");
}

TEST(WindowTitleFromExecutablePath, KeepsTheLastComponentWithoutItsExtension)
{
    const std::vector<std::pair<const char*, const char*>> table = {{"C:\\Apps\\my.game.exe", "my.game"},
        {"/usr/bin/ombrix", "ombrix"}, {"/opt/x/.hidden", ".hidden"}, {"/opt/x/..two", "."}, {"plain.bin", "plain"},
        {"a/b\\c.d/e", "e"}, {"", "Game"}, {"/usr/bin/", "Game"}, {"C:\\Apps\\", "Game"}};
    for (const auto& [path, title] : table) {
        EXPECT_EQ(WindowTitleFromExecutablePath(path), title) << path;
    }
}

TEST(WindowTitleFromExecutablePath, RefusesAPathThatIsNotText)
{
    EXPECT_THROW(WindowTitleFromExecutablePath("/bin/\xff\xfe"), std::filesystem::filesystem_error);
}

}  // namespace
