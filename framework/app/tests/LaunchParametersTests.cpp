#include "framework/app/LaunchParameters.h"

#include "runtime/ArgumentException.h"
#include "runtime/KeyNotFoundException.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Microsoft::Xna::Framework::LaunchParameters;

namespace {

std::map<std::string, std::string> Entries(const LaunchParameters& parameters)
{
    return std::map<std::string, std::string>(parameters.begin(), parameters.end());
}

TEST(LaunchParameters, ParsesFlagsKeysAndValues)
{
    const LaunchParameters parameters({"-width:800", "/height:600", "fullscreen", "--level:2", "-level:5", "-key:a:b",
        ":x", "-", "//", "C:\\Games", "-Key:1"});
    EXPECT_EQ(parameters.getCountProperty(), 7u);
    EXPECT_EQ(Entries(parameters),
        (std::map<std::string, std::string>{{"width", "800"}, {"height", "600"}, {"fullscreen", ""}, {"level", "2"},
            {"key", "a:b"}, {"C", "\\Games"}, {"Key", "1"}}));
}

TEST(LaunchParameters, KeepsBlanksAndEmptyValues)
{
    const LaunchParameters parameters({"-key:", "-/-x", " a : b ", "-/:v", ""});
    EXPECT_EQ(Entries(parameters),
        (std::map<std::string, std::string>{{"key", ""}, {"x", ""}, {" a ", " b "}}));
}

TEST(LaunchParameters, TrimStartFlagsDropsOnlyTheLeadingRun)
{
    const std::vector<std::pair<const char*, const char*>> table = {{"--x", "x"}, {"/x", "x"}, {"-/-x", "x"},
        {"x-/", "x-/"}, {"-x-y", "x-y"}, {"-/-/", ""}, {"", ""}};
    for (const auto& [text, trimmed] : table) {
        EXPECT_EQ(LaunchParameters::TrimStartFlags(text), trimmed) << text;
    }
}

TEST(LaunchParameters, AddRefusesAKeyAlreadyPresent)
{
    LaunchParameters parameters({"-level:2"});
    try {
        parameters.Add("level", "9");
        FAIL() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), "An item with the same key has already been added.");
    }
    EXPECT_EQ(parameters["level"], "2");
    parameters.Add("Level", "9");
    EXPECT_EQ(parameters.getCountProperty(), 2u);
}

TEST(LaunchParameters, LookupOfAMissingKey)
{
    const LaunchParameters parameters({"-a:1"});
    std::string value = "untouched";
    EXPECT_FALSE(parameters.TryGetValue("b", value));
    EXPECT_EQ(value, "untouched");
    EXPECT_TRUE(parameters.TryGetValue("a", value));
    EXPECT_EQ(value, "1");
    EXPECT_FALSE(parameters.ContainsKey("A"));
    EXPECT_THROW(parameters["b"], System::Collections::Generic::KeyNotFoundException);
}

TEST(LaunchParameters, ProcessArgumentsStartWithTheProgramWhichIsNeverAKey)
{
    const std::vector<std::string> args = LaunchParameters::GetCommandLineArgs();
    ASSERT_FALSE(args.empty());
    EXPECT_NE(args[0].find("vra_app_tests"), std::string::npos);

    const std::vector<std::string> rest(args.begin() + 1, args.end());
    EXPECT_EQ(Entries(LaunchParameters()), Entries(LaunchParameters(rest)));
    // The vector form parses its first element like the others (the path holds no colon here).
    ASSERT_EQ(args[0].find(':'), std::string::npos);
    EXPECT_TRUE(LaunchParameters(args).ContainsKey(LaunchParameters::TrimStartFlags(args[0])));
}

}  // namespace
