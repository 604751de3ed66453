#include "game/text/PluralForm.h"
#include "game/text/SourceTexts.h"
#include "game/text/TextLookup.h"
#include "game/text/Translations.h"
#include "game/text/tests/ScopedLanguage.h"
#include "game/text/tests/TranslationRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using namespace OmbrixDravlin::Game;
using Testing::ScopedLanguage;

template <typename Key>
concept TranslatableKey = requires(Key&& key) { Tr(std::forward<Key>(key)); };

// A temporary string's text would be gone before the caller reads the returned view.
static_assert(!TranslatableKey<std::string>);
static_assert(!TranslatableKey<const std::string>);
static_assert(TranslatableKey<std::string&>);
static_assert(TranslatableKey<const std::string&>);
static_assert(TranslatableKey<std::string_view>);
static_assert(TranslatableKey<const char (&)[5]>);
static_assert(TranslatableKey<const char*>);

bool TableIsUntranslated(Language language)
{
    for (const Testing::TranslationRules& rules : Testing::AllTranslationRules()) {
        if (rules.language == language) {
            return Testing::IsUntranslatedTable(rules);
        }
    }
    return true;
}

bool PointsInto(std::string_view view, std::string_view owner)
{
    return std::less_equal<>()(owner.data(), view.data()) &&
           std::less_equal<>()(view.data() + view.size(), owner.data() + owner.size());
}

TEST(TrTest, ReturnsTheKeyItselfInEnglish)
{
    const ScopedLanguage english(Language::English);
    for (const std::string_view key : {std::string_view("Cancel"), std::string_view("no such text"),
                                       std::string_view(""), std::string_view("  (host)")}) {
        const std::string_view result = Tr(key);
        EXPECT_EQ(result.data(), key.data());
        EXPECT_EQ(result.size(), key.size());
    }
}

TEST(TrTest, ReturnsTheCallersTextWhenTheLanguageHasNoRow)
{
    const ScopedLanguage french(Language::French);
    const std::string name = "Kim's world";
    const std::string_view result = Tr(name);
    EXPECT_EQ(result, "Kim's world");
    EXPECT_TRUE(PointsInto(result, name)) << "a miss views the caller's own text, valid while it lives";
    EXPECT_EQ(Tr("Ready"), Translations(Language::French)[235].second);
    EXPECT_EQ(Tr("Ready ?").data(), Translations(Language::French)[189].second.data())
        << "a hit views the static table";
}

TEST(TrTest, MatchesKeysByExactBytes)
{
    for (const Language language : kLanguages) {
        const ScopedLanguage current(language);
        for (const std::string_view nearMiss : {"Ready?", "ready ?", "Ready ? ", "Cancel."}) {
            EXPECT_EQ(Tr(nearMiss).data(), nearMiss.data()) << LanguageCode(language) << " " << nearMiss;
        }
    }
}

TEST(TrTest, FindsEveryRowOfEveryTable)
{
    for (const Language language : kLanguages) {
        const ScopedLanguage current(language);
        const std::span<const TranslationRow> rows = Translations(language);
        for (const TranslationRow& row : rows) {
            EXPECT_EQ(Tr(row.first), row.second) << LanguageCode(language) << " key " << row.first;
        }
    }
}

TEST(TranslationsTest, GivesNineteenTablesAndNoneForEnglishOrUnknownValues)
{
    EXPECT_TRUE(Translations(Language::English).empty());
    EXPECT_TRUE(Translations(static_cast<Language>(20)).empty());
    EXPECT_TRUE(Translations(static_cast<Language>(-1)).empty());
    for (const Language language : kLanguages) {
        if (language != Language::English) {
            EXPECT_EQ(Translations(language).size(), kTranslationRowCount) << LanguageCode(language);
        }
    }
    EXPECT_EQ(Translations(Language::Greek).data(), kGreekTranslations);
    EXPECT_EQ(Translations(Language::French).data(), kFrenchTranslations);
}

TEST(TrFormatTest, FormatsTheLookedUpText)
{
    const ScopedLanguage english(Language::English);
    EXPECT_EQ(TrFormat("Position {0} is named {1}.", {"3", "Kim"}), "Position 3 is named Kim.");
    const std::string key = "Saved in My recordings: {0}.";
    EXPECT_EQ(TrFormat(key, {"a.odemo"}), "Saved in My recordings: a.odemo.");
}

struct PluralCase {
    Language language;
    long long count;
    std::size_t form;
};

TEST(PluralFormIndexTest, FollowsEachLanguagesRule)
{
    using L = Language;
    const PluralCase cases[] = {
        {L::Russian, 21, 2},   {L::Russian, 101, 2},  {L::Russian, -1, 2},   {L::Russian, 2, 0},
        {L::Russian, 4, 0},    {L::Russian, 22, 0},   {L::Russian, 104, 0},  {L::Russian, 0, 1},
        {L::Russian, 5, 1},    {L::Russian, 11, 1},   {L::Russian, 12, 1},   {L::Russian, 14, 1},
        {L::Russian, 111, 1},  {L::Russian, 112, 1},  {L::Ukrainian, 31, 2}, {L::Ukrainian, 13, 1},
        {L::Czech, 2, 0},      {L::Czech, 4, 0},      {L::Czech, -3, 0},     {L::Czech, 0, 1},
        {L::Czech, 5, 1},      {L::Czech, 22, 1},     {L::Czech, -1, 1},     {L::Slovak, 3, 0},
        {L::Polish, 2, 0},     {L::Polish, 22, 0},    {L::Polish, 104, 0},   {L::Polish, 0, 1},
        {L::Polish, 5, 1},     {L::Polish, 12, 1},    {L::Polish, 14, 1},    {L::Polish, 112, 1},
        {L::Polish, -1, 1},    {L::Romanian, 0, 0},   {L::Romanian, 2, 0},   {L::Romanian, 19, 0},
        {L::Romanian, 101, 0}, {L::Romanian, -1, 0},  {L::Romanian, 20, 1},  {L::Romanian, 100, 1},
        {L::Romanian, 120, 1}, {L::Romanian, -20, 1}, {L::German, 5, 0},     {L::English, 21, 0},
        // The most negative count has magnitude 2^63 = ...808.
        {L::Russian, LLONG_MIN, 1}, {L::Polish, LLONG_MIN, 1}, {L::Romanian, LLONG_MIN, 0},
        {L::Czech, LLONG_MIN, 1},   {L::Russian, LLONG_MAX, 1},
    };
    for (const PluralCase& c : cases) {
        EXPECT_EQ(PluralFormIndex(c.language, c.count), c.form) << LanguageCode(c.language) << " count " << c.count;
    }
}

TEST(TrCountTest, PicksTheSingularKeyOnlyForExactlyOne)
{
    const ScopedLanguage russian(Language::Russian);
    EXPECT_EQ(TrCount("one {0}", "few {0}|many {0}|ones {0}", 1, {"1"}), "one 1");
    EXPECT_EQ(TrCount("one {0}", "few {0}|many {0}|ones {0}", -1, {"-1"}), "ones -1");
    EXPECT_EQ(TrCount("one {0}", "few {0}|many {0}|ones {0}", 22, {"22"}), "few 22");
    EXPECT_EQ(TrCount("one {0}", "few {0}|many {0}|ones {0}", 12, {"12"}), "many 12");
}

TEST(TrCountTest, FallsBackToTheLastFormAndDropsAFourth)
{
    const ScopedLanguage russian(Language::Russian);
    EXPECT_EQ(TrCount("x", "few|many", 21, {}), "many");
    EXPECT_EQ(TrCount("x", "few|many|ones|extra", 21, {}), "ones");
    EXPECT_EQ(TrCount("x", "few|many|", 21, {}), "");
    EXPECT_EQ(TrCount("x", "whole text", 5, {}), "whole text");
    EXPECT_EQ(TrCount("x", "", 5, {}), "");
}

TEST(TrCountTest, TakesTheFirstFormWithoutARule)
{
    for (const Language language : {Language::English, Language::German}) {
        const ScopedLanguage current(language);
        EXPECT_EQ(TrCount("x", "a|b|c", 5, {}), "a") << LanguageCode(language);
        EXPECT_EQ(TrCount("x", "a|b|c", LLONG_MIN, {}), "a") << LanguageCode(language);
        EXPECT_EQ(TrCount("{0} x", "{0} xs", 0, {"0"}), "0 xs") << LanguageCode(language);
    }
}

TEST(TrCountTest, HandlesTheMostNegativeCount)
{
    const ScopedLanguage russian(Language::Russian);
    EXPECT_EQ(TrCount("one", "few|many|ones", LLONG_MIN, {}), "many");
}

// These need the translated tables and run once they are in.
TEST(TranslatedTextTest, RussianDeathsTakeTheFewForm)
{
    if (TableIsUntranslated(Language::Russian)) {
        GTEST_SKIP() << "[ru] the table is untranslated";
    }
    const ScopedLanguage russian(Language::Russian);
    EXPECT_EQ(TrCount("{0} death", "{0} deaths", 22, {"22"}), "22 \u0441\u043c\u0435\u0440\u0442\u0438");
}

TEST(TranslatedTextTest, FrenchGateCountKeepsItsLeadingBlank)
{
    if (TableIsUntranslated(Language::French)) {
        GTEST_SKIP() << "[fr] the table is untranslated";
    }
    const ScopedLanguage french(Language::French);
    EXPECT_EQ(Tr(" : {0} gate"), " : {0} porte");
    EXPECT_EQ(TrFormat("{0} has {1} lives left !", {"Kim", "3"}), "Il reste 3 vies \u00e0 Kim !");
}

}  // namespace
