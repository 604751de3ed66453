#include "framework/content/AssetNameRules.h"
#include "framework/content/ContentManager.h"
#include "framework/content/SimpleUppercase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Content::ContentManager;
namespace ContentDetail = Microsoft::Xna::Framework::Content::detail;

TEST(AssetNameCleaning, FoldsDotSegmentsInItsFixedOrder)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Textures/./hero", "Textures\\hero"},
        {"./Fonts/main", "Fonts\\main"},
        {"Models/../Textures/hero", "Textures\\hero"},
        {"a/b/..", "a\\"},
        {"a/..", ""},
        {"a/../../b", "..\\b"},
        {"../../x", "x"},
        {"../..", ""},
        {"a/../..", ".."},
        {"a/b/../../c", "c"},
        {"../x", "..\\x"},
        {"/abs/x", "\\abs\\x"},
        {"/../x", "\\..\\x"},
        {"a/./././b", "a\\.\\b"},
        {"a//b", "a\\\\b"},
        {".", ""},
        {"./", ""},
        {"./.", ""},
        {"..", ".."},
        {"/.", "\\"},
        {"x/.", "x"},
        {"a/b/.", "a\\b"},
        {"Textures\\hero", "Textures\\hero"},
        {"", ""},
    };
    for (const auto& [name, cleaned] : cases) {
        EXPECT_EQ(ContentManager::CleanAssetName(name), cleaned) << name;
    }
}

TEST(AssetNameCleaning, RelativePathTestRefusesRootsClimbsAndReservedCharacters)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", false},
        {"a\\b", false},
        {"..a", false},
        {"a..", false},
        {"x:y", true},
        {"a?b", true},
        {"a|b", true},
        {"a\"b", true},
        {"\\a", true},
        {"..", true},
        {"..\\a", true},
        {"a\\..\\b", true},
        {"a\\..", true},
        {"C:", true},
    };
    for (const auto& [cleaned, refused] : cases) {
        EXPECT_EQ(ContentDetail::IsXnaAbsoluteCleanPath(cleaned), refused) << cleaned;
    }
}

TEST(AssetKeys, FoldAsciiDownAndOtherLettersUp)
{
    const ContentManager manager;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Textures\\Hero", "textures/hero"},
        {"./TEXTURES/hero", "textures/hero"},
        {"\xC3\xA9", "\xC3\x89"},               // é gives É
        {"\xC3\x89", "\xC3\x89"},               // É stays
        {"\xC3\x9F", "\xC3\x9F"},               // ß has no simple uppercase
        {"\xC4\xB1", "\xC4\xB1"},               // dotless ı never folds onto i
        {"\xC5\xBF", "\xC5\xBF"},               // long ſ never folds onto s
        {"\xC4\x81", "\xC4\x80"},               // ā in an alternating run
        {"\xD0\xB6", "\xD0\x96"},               // Cyrillic ж
        {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},  // Deseret, four bytes
        {"\xE1\xBA\x9E", "\xE1\xBA\x9E"},       // capital sharp s stays
        {"\xC9\xA4", "\xEA\x9F\x8B"},           // U+0264 gained U+A7CB in 16.0
        {"\xEA\x9F\x9B", "\xEA\x9F\x9A"},       // U+A7DB, new in 16.0
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(manager.NormalizeKey(name), key) << name;
    }
}

TEST(AssetKeys, MalformedUtf8PassesByteByByte)
{
    const ContentManager manager;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xFF", "\xFF"},
        {"A\xC3", "a\xC3"},                     // lead byte without continuation
        {"\xC1\xA1", "\xC1\xA1"},               // overlong 'a' is not folded
        {"\xED\xA0\x80", "\xED\xA0\x80"},       // a surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},  // above U+10FFFF
        {"\x80Z", "\x80z"},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(manager.NormalizeKey(name), key);
    }
}

TEST(AssetKeys, UppercaseTableKeepsUpperBitsAndUnmappedPoints)
{
    EXPECT_EQ(VRA::Internal::SimpleUppercase(U'a'), U'A');
    EXPECT_EQ(VRA::Internal::SimpleUppercase(U'A'), U'A');
    EXPECT_EQ(VRA::Internal::SimpleUppercase(U'\u00FF'), U'\u0178');
    EXPECT_EQ(VRA::Internal::SimpleUppercase(U'\u0101'), U'\u0100');
    EXPECT_EQ(VRA::Internal::SimpleUppercase(U'\u0100'), U'\u0100');
    EXPECT_EQ(VRA::Internal::SimpleUppercase(U'\U0001E922'), U'\U0001E900');
    EXPECT_EQ(VRA::Internal::SimpleUppercase(U'\U0010FFFF'), U'\U0010FFFF');
    EXPECT_EQ(VRA::Internal::SimpleUppercase(0), 0u);
}

}  // namespace
