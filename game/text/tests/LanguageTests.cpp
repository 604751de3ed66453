#include "game/text/CurrentLanguage.h"
#include "game/text/Language.h"
#include "game/text/tests/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

using namespace OmbrixDravlin::Game;

struct ParseCase {
    std::string_view text;
    std::optional<Language> expected;
};

TEST(ParseLanguageTest, ReadsCodesAndLocaleNames)
{
    const ParseCase cases[] = {
        {"FR", Language::French},       {"fr", Language::French},      {"fr_FR", Language::French},
        {"Fr-be", Language::French},    {"fr.UTF-8", Language::French}, {"fr_", Language::French},
        {"de_AT", Language::German},    {"pt_BR", Language::Portuguese}, {"no", Language::Norwegian},
        {"NO", Language::Norwegian},    {"nn", Language::Norwegian},   {"nn_NO", Language::Norwegian},
        {"nb_NO", Language::Norwegian}, {"en", Language::English},     {"en_US", Language::English},
        {"el_GR", Language::Greek},     {"uk-UA", Language::Ukrainian},
        {"", std::nullopt},             {"e", std::nullopt},           {"eng", std::nullopt},
        {"english", std::nullopt},      {"fra", std::nullopt},         {"zh_CN", std::nullopt},
        {"x1", std::nullopt},           {"\xC3\xA9t", std::nullopt},   {std::string_view("f\0r", 3), std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseLanguage(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

TEST(ParseLanguageTest, ReadsEveryCodeBackAsItsLanguage)
{
    for (const Language language : kLanguages) {
        EXPECT_EQ(ParseLanguage(LanguageCode(language)), language) << LanguageCode(language);
    }
}

TEST(LanguageTest, HasTheCodesAndNativeNamesInValueOrder)
{
    EXPECT_EQ(LanguageCode(Language::Norwegian), "nb");
    EXPECT_EQ(LanguageName(Language::Greek), "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac");
    EXPECT_EQ(LanguageName(Language::Romanian), "Rom\u00e2n\u0103");
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kLanguages[i]), i);
        EXPECT_EQ(LanguageCode(kLanguages[i]).size(), 2U);
    }
}

TEST(LanguageTest, GivesNoCodeOrNameForAValueOutsideTheEnumeration)
{
    for (const int value : {-1, 20, 1000}) {
        const auto language = static_cast<Language>(value);
        EXPECT_FALSE(IsKnownLanguage(language)) << value;
        EXPECT_EQ(LanguageCode(language), "") << value;
        EXPECT_EQ(LanguageName(language), "") << value;
    }
}

TEST(CurrentLanguageTest, StartsInEnglishAndFollowsSetLanguage)
{
    EXPECT_EQ(CurrentLanguage(), Language::English);
    {
        const Testing::ScopedLanguage greek(Language::Greek);
        EXPECT_EQ(CurrentLanguage(), Language::Greek);
    }
    EXPECT_EQ(CurrentLanguage(), Language::English);
}

TEST(CurrentLanguageTest, RefusesAValueOutsideTheEnumeration)
{
    const Testing::ScopedLanguage french(Language::French);
    EXPECT_THROW(SetLanguage(static_cast<Language>(20)), std::out_of_range);
    EXPECT_THROW(SetLanguage(static_cast<Language>(-1)), std::out_of_range);
    EXPECT_EQ(CurrentLanguage(), Language::French);
}

}  // namespace
