// Checks every translation table against the conventions its translators agreed:
// failures name the language, the row, its key and the offending text, so a row
// can be found and mended directly.
#include "game/text/SourceTexts.h"
#include "game/text/TextMetrics.h"
#include "game/text/Translations.h"
#include "game/text/tests/TextInspection.h"
#include "game/text/tests/TranslationRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace OmbrixDravlin::Game;
using namespace OmbrixDravlin::Game::Testing;

// Rows 39 and 40 are appended to a name; every language but French drops their leading blank.
const std::set<std::size_t> kGateCountRows = {39, 40};
constexpr std::size_t kPortNotationRow = 216;
constexpr std::size_t kPauseBannerRow = 191;
constexpr std::size_t kDecimalRow = 90;
constexpr std::size_t kFirstOrdinalRow = 236;
const std::set<std::size_t> kMissionNumberRows = {197, 255};

// Never in any table: spaces, quotes, dashes and an ellipsis that look like ASCII but
// are not, German sharp s, tabs.
const std::u32string kForbiddenEverywhere =
    U"\u00A0\u2009\u202F\u2018\u2019\u201A\u201C\u201D\u201E\u00AB\u00BB\u2013\u2014\u2026\u00DF\u00D7\t";

std::string RowLabel(const TranslationRules& rules, std::size_t row)
{
    const TranslationRow& entry = Translations(rules.language)[row];
    return "[" + std::string(LanguageCode(rules.language)) + "] row " + std::to_string(row) + " key " +
           Quoted(entry.first) + " text " + Quoted(entry.second);
}

std::string JoinPlaceholders(const std::vector<std::string_view>& placeholders)
{
    std::string joined;
    for (const std::string_view placeholder : placeholders) {
        joined += placeholder;
    }
    return joined.empty() ? "none" : joined;
}

bool IsPunctuationMark(char c)
{
    return c == ':' || c == '?' || c == '!' || c == ';';
}

bool IsCoordinateLabel(std::string_view text, std::size_t colon)
{
    return colon > 0 && colon + 1 < text.size() && std::string_view("XYZ").find(text[colon - 1]) != std::string_view::npos &&
           text[colon + 1] == '{';
}

// Structure holds for every table, translated or not.
class TranslationTableShapeTest : public ::testing::TestWithParam<TranslationRules> {};

TEST_P(TranslationTableShapeTest, HasEverySourceTextAsKeyInOrder)
{
    const std::span<const TranslationRow> rows = Translations(GetParam().language);
    ASSERT_EQ(rows.size(), kTranslationRowCount) << LanguageCode(GetParam().language);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].first, kSourceTexts[row]) << RowLabel(GetParam(), row) << ": the key differs from the source text";
    }
}

TEST_P(TranslationTableShapeTest, HasNoEmptyText)
{
    const std::span<const TranslationRow> rows = Translations(GetParam().language);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_FALSE(rows[row].second.empty()) << RowLabel(GetParam(), row) << ": empty text";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TranslationTableShapeTest, ::testing::ValuesIn(AllTranslationRules()),
                         [](const auto& info) { return std::string(LanguageCode(info.param.language)); });

// The conventions only mean something once a table is translated.
class TranslationTableRulesTest : public ::testing::TestWithParam<TranslationRules> {
protected:
    void SetUp() override
    {
        if (IsUntranslatedTable(GetParam())) {
            GTEST_SKIP() << "[" << LanguageCode(GetParam().language)
                         << "] the table is untranslated: more rows equal their keys than are kept in English";
        }
    }

    const TranslationRules& rules() const { return GetParam(); }
    std::span<const TranslationRow> rows() const { return Translations(GetParam().language); }
    std::string label(std::size_t row) const { return RowLabel(GetParam(), row); }
};

TEST_P(TranslationTableRulesTest, KeepsExactlyTheListedRowsInEnglish)
{
    for (std::size_t row = 0; row < rows().size(); ++row) {
        const bool unchanged = rows()[row].first == rows()[row].second;
        const bool kept = rules().keptInEnglish.contains(row);
        EXPECT_EQ(unchanged, kept) << label(row)
                                   << (kept ? ": is to stay in English" : ": still equals its key but is to be translated");
    }
}

TEST_P(TranslationTableRulesTest, HoldsPluralFormsOnlyInThePluralRows)
{
    for (std::size_t row = 0; row < rows().size(); ++row) {
        const std::vector<std::string_view> forms = SplitForms(rows()[row].second);
        if (!rules().pluralRows.contains(row)) {
            EXPECT_EQ(forms.size(), 1U) << label(row) << ": '|' belongs only in the plural rows";
            continue;
        }
        EXPECT_EQ(forms.size(), rules().pluralFormCount) << label(row) << ": wrong number of '|'-separated forms";
        for (const std::string_view form : forms) {
            EXPECT_FALSE(form.empty()) << label(row) << ": an empty plural form";
        }
    }
}

TEST_P(TranslationTableRulesTest, KeepsThePlaceholdersOfItsKey)
{
    for (std::size_t row = 0; row < rows().size(); ++row) {
        std::vector<std::string_view> expected = PlaceholdersOf(rows()[row].first);
        const bool reordered = rules().reorderedPlaceholderRows.contains(row);
        if (reordered) {
            std::sort(expected.begin(), expected.end());
        }
        for (const std::string_view form : SplitForms(rows()[row].second)) {
            std::vector<std::string_view> found = PlaceholdersOf(form);
            if (reordered) {
                std::sort(found.begin(), found.end());
            }
            EXPECT_EQ(JoinPlaceholders(found), JoinPlaceholders(expected))
                << label(row) << ": form " << Quoted(form) << " has other placeholders than the key";
            EXPECT_FALSE(HasStrayBrace(form)) << label(row) << ": a brace outside a placeholder";
        }
    }
}

TEST_P(TranslationTableRulesTest, KeepsTheBlanksAndLineBreaksOfItsKey)
{
    for (std::size_t row = 0; row < rows().size(); ++row) {
        const std::string_view key = rows()[row].first;
        const bool dropsLeadingBlank = !rules().blankBeforePunctuation && kGateCountRows.contains(row);
        const std::size_t leading = dropsLeadingBlank ? 0 : LeadingBlanks(key);
        for (const std::string_view form : SplitForms(rows()[row].second)) {
            EXPECT_EQ(LeadingBlanks(form), leading) << label(row) << ": leading blanks of " << Quoted(form);
            EXPECT_EQ(TrailingBlanks(form), TrailingBlanks(key)) << label(row) << ": trailing blanks of " << Quoted(form);
            EXPECT_EQ(BlankRuns(form), BlankRuns(key)) << label(row) << ": runs of blanks of " << Quoted(form);
            EXPECT_EQ(std::count(form.begin(), form.end(), '\n'), std::count(key.begin(), key.end(), '\n'))
                << label(row) << ": line breaks of " << Quoted(form);
        }
    }
}

TEST_P(TranslationTableRulesTest, HasAGlyphForEveryCharacter)
{
    for (std::size_t row = 0; row < rows().size(); ++row) {
        for (const char32_t c : DecodeUtf8(rows()[row].second)) {
            EXPECT_NE(TextMetrics::GlyphOf(c), TextMetrics::kMissingGlyph)
                << label(row) << ": " << (c == TextMetrics::kReplacementCharacter ? "invalid UTF-8" : DescribeCodePoint(c))
                << " has no glyph in the font";
        }
    }
}

TEST_P(TranslationTableRulesTest, UsesOnlyAsciiAndTheLanguagesLetters)
{
    for (std::size_t row = 0; row < rows().size(); ++row) {
        for (const char32_t c : DecodeUtf8(rows()[row].second)) {
            const bool printableAscii = (c >= 0x20 && c < 0x7F) || c == U'\n';
            const bool ownLetter = rules().lettersBeyondAscii.find(c) != std::u32string::npos;
            EXPECT_TRUE(printableAscii || ownLetter) << label(row) << ": " << DescribeCodePoint(c)
                                                     << " is not among the language's letters";
        }
    }
}

TEST_P(TranslationTableRulesTest, HasNoForbiddenCharacter)
{
    std::u32string forbidden = kForbiddenEverywhere + rules().forbiddenLetters;
    if (rules().forbidsApostrophe) {
        forbidden += U'\'';
    }
    if (rules().forbidsQuotationMark) {
        forbidden += U'"';
    }
    for (std::size_t row = 0; row < rows().size(); ++row) {
        for (const char32_t c : DecodeUtf8(rows()[row].second)) {
            EXPECT_EQ(forbidden.find(c), std::u32string::npos) << label(row) << ": forbidden " << DescribeCodePoint(c);
        }
    }
}

TEST_P(TranslationTableRulesTest, PlacesBlanksBeforePunctuationByTheLanguagesConvention)
{
    for (std::size_t row = 0; row < rows().size(); ++row) {
        const std::string_view text = rows()[row].second;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!IsPunctuationMark(text[i])) {
                continue;
            }
            const bool blankBefore = i > 0 && text[i - 1] == ' ';
            if (rules().blankBeforePunctuation) {
                EXPECT_TRUE(blankBefore || IsCoordinateLabel(text, i))
                    << label(row) << ": needs a blank before '" << text[i] << "' at byte " << i;
            } else {
                const bool portNotation = row == kPortNotationRow && i + 1 < text.size() && text[i + 1] != ' ';
                EXPECT_TRUE(!blankBefore || portNotation)
                    << label(row) << ": no blank belongs before '" << text[i] << "' at byte " << i;
            }
        }
    }
}

TEST_P(TranslationTableRulesTest, FollowsTheCaseOfItsKey)
{
    for (std::size_t row = 0; row < rows().size(); ++row) {
        const std::string_view key = rows()[row].first;
        const std::string_view text = rows()[row].second;
        const std::u32string keyLetters = DecodeUtf8(key);
        const bool keyInCapitals = std::count_if(keyLetters.begin(), keyLetters.end(), IsCapitalLetter) >= 2 &&
                                   std::none_of(keyLetters.begin(), keyLetters.end(), IsSmallLetter);
        if (keyInCapitals) {
            const std::u32string textLetters = DecodeUtf8(text);
            EXPECT_TRUE(std::none_of(textLetters.begin(), textLetters.end(), IsSmallLetter))
                << label(row) << ": a key in capitals stays in capitals";
        }
        if (rules().firstLetterExceptions.contains(row)) {
            continue;
        }
        const Opening keyOpening = OpeningOf(key);
        const Opening textOpening = OpeningOf(text);
        const bool textOpensWithLetter = textOpening == Opening::Capital || textOpening == Opening::Small;
        switch (rules().firstLetter) {
        case FirstLetterRule::Free:
            break;
        case FirstLetterRule::SameCase:
            if (textOpensWithLetter && (keyOpening == Opening::Capital || keyOpening == Opening::Small)) {
                EXPECT_EQ(textOpening, keyOpening) << label(row) << ": the first letter takes the case of the key's";
            }
            break;
        case FirstLetterRule::CapitalWhereKeyHas:
            // A fragment such as " ({0} demo with it)" does not begin with its placeholder.
            const bool keyBeginsWithPlaceholder = keyOpening == Opening::Placeholder && key.front() == '{';
            if (textOpensWithLetter && (keyOpening == Opening::Capital || keyBeginsWithPlaceholder)) {
                EXPECT_EQ(textOpening, Opening::Capital)
                    << label(row) << ": begins with a capital where the key does or where it moves the placeholder";
            }
            break;
        }
    }
}

TEST_P(TranslationTableRulesTest, WritesNumbersByTheLanguagesConvention)
{
    for (std::size_t i = 0; i < rules().ordinals.size(); ++i) {
        EXPECT_EQ(rows()[kFirstOrdinalRow + i].second, rules().ordinals[i]) << label(kFirstOrdinalRow + i) << ": ordinal";
    }
    if (rules().decimalComma) {
        EXPECT_NE(rows()[kDecimalRow].second.find("1,5x"), std::string_view::npos)
            << label(kDecimalRow) << ": the decimal comma";
    }
    if (rules().missionNumberSign >= 0) {
        for (const std::size_t row : kMissionNumberRows) {
            const bool hasSign = rows()[row].second.find('#') != std::string_view::npos;
            EXPECT_EQ(hasSign, rules().missionNumberSign == 1) << label(row) << ": the number sign";
        }
    }
}

TEST_P(TranslationTableRulesTest, KeepsTheFrameOfThePauseBanner)
{
    const std::string_view banner = rows()[kPauseBannerRow].second;
    EXPECT_TRUE(banner.starts_with("<<<<    ") && banner.ends_with("    >>>>")) << label(kPauseBannerRow);
}

TEST_P(TranslationTableRulesTest, OpensQuestionsAndExclamationsWhereTheLanguageDoes)
{
    if (!rules().invertedMarks) {
        return;
    }
    for (std::size_t row = 0; row < rows().size(); ++row) {
        int openQuestions = 0;
        int openExclamations = 0;
        for (const char32_t c : DecodeUtf8(rows()[row].second)) {
            openQuestions += c == U'¿' ? 1 : 0;
            openExclamations += c == U'¡' ? 1 : 0;
            if (c == U'?') {
                EXPECT_GT(openQuestions, 0) << label(row) << ": '?' without its opening mark";
                openQuestions = std::max(0, openQuestions - 1);
            }
            if (c == U'!') {
                EXPECT_GT(openExclamations, 0) << label(row) << ": '!' without its opening mark";
                openExclamations = std::max(0, openExclamations - 1);
            }
        }
        EXPECT_EQ(openQuestions, 0) << label(row) << ": an opening mark is not closed";
        EXPECT_EQ(openExclamations, 0) << label(row) << ": an opening mark is not closed";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TranslationTableRulesTest, ::testing::ValuesIn(AllTranslationRules()),
                         [](const auto& info) { return std::string(LanguageCode(info.param.language)); });

TEST(SourceTextsTest, AreDistinct)
{
    const std::set<std::string_view> distinct(std::begin(kSourceTexts), std::end(kSourceTexts));
    EXPECT_EQ(distinct.size(), kTranslationRowCount);
}

}  // namespace
