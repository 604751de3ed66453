#include "game/text/Language.h"
#include "game/text/TextMetrics.h"
#include "game/text/tests/TextInspection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace OmbrixDravlin::Game;
namespace Metrics = OmbrixDravlin::Game::TextMetrics;

struct DecodeCase {
    std::string_view bytes;
    std::vector<char32_t> expected;
};

TEST(NextCodePointTest, DecodesUtf8AndReplacesEachBadByte)
{
    const DecodeCase cases[] = {
        {"A", {U'A'}},
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xC3", {0xFFFD}},                        // truncated at the end
        {"\xE2\x82", {0xFFFD, 0xFFFD}},            // truncated, continuation decoded afresh
        {"\xC0\x80", {0xFFFD, 0xFFFD}},            // overlong
        {"\xE0\x9F\xBF", {0xFFFD, 0xFFFD, 0xFFFD}},  // overlong three-byte
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // surrogate
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // beyond U+10FFFF
        {"\xF5\x80", {0xFFFD, 0xFFFD}},
        {"\xC3" "A", {0xFFFD, U'A'}},              // bad continuation
        {"\x80" "b", {0xFFFD, U'b'}},
    };
    for (const DecodeCase& c : cases) {
        std::vector<char32_t> decoded;
        std::uint64_t position = 0;
        while (position < c.bytes.size()) {
            const std::uint64_t before = position;
            decoded.push_back(Metrics::NextCodePoint(c.bytes, position));
            ASSERT_GT(position, before);
        }
        EXPECT_EQ(decoded, c.expected) << Testing::Quoted(c.bytes);
    }
}

TEST(NextCodePointTest, GivesReplacementAtTheEndWithoutMoving)
{
    std::uint64_t position = 1;
    EXPECT_EQ(Metrics::NextCodePoint("a", position), 0xFFFDU);
    EXPECT_EQ(position, 1U);
}

struct GlyphCase {
    char32_t codePoint;
    int cell;
};

TEST(GlyphOfTest, FindsOwnCellsExtraCellsAndLookAlikes)
{
    const GlyphCase cases[] = {
        {U'A', 'A'},   {U'\n', 10},   {1, 1},        {U'ü', 15},     {U'ç', 29},      {U'á', 128},
        {U'É', 145},   {U'Ž', 156},   {U'Ä', 157},   {U'¿', 179},    {U'ș', 212},     {U'б', 218},
        {U'ґ', 244},   {U'Й', 267},   {U'ş', 276},   {U'α', 278},    {U'ς', 295},     {U'ϋ', 307},
        {U'Ώ', 324},   {U'А', 'A'},   {U'Α', 'A'},   {U'Υ', 'Y'},    {U'Ÿ', 'Y'},     {U'ο', 'o'},
        {U'у', 'y'},   {U'ё', 20},    {U'Ё', 165},   {U'ϊ', 22},     {U'ї', 22},      {U'Ї', 167},
        {U'ί', 132},   {U'ό', 134},   {U'º', 205},   {U'\u00A0', ' '}, {U'\u2014', '-'}, {U'»', '"'},
        {U'\u2019', '\''}, {U'ß', 1}, {U'Ş', 277},   {0xFFFD, 1},    {U'中', 1},
        // Greek letters with dialytika and the Greek question mark borrow look-alikes too.
        {U'Ϋ', 'Y'},   {U'ΐ', 22},    {U'ΰ', 307},   {U'\u037E', ';'},
    };
    for (const GlyphCase& c : cases) {
        EXPECT_EQ(Metrics::GlyphOf(c.codePoint), c.cell) << Testing::DescribeCodePoint(c.codePoint);
    }
}

TEST(GlyphOfTest, DrawsEveryLanguagesOwnName)
{
    for (const Language language : kLanguages) {
        for (const char32_t c : Testing::DecodeUtf8(LanguageName(language))) {
            EXPECT_NE(Metrics::GlyphOf(c), Metrics::kMissingGlyph)
                << LanguageName(language) << ": " << Testing::DescribeCodePoint(c);
        }
    }
}

TEST(GlyphOfTest, GivesEveryGreekLetterAGlyph)
{
    for (char32_t c = 0x386; c <= 0x3CE; ++c) {
        const bool unassigned = c == 0x387 || c == 0x38B || c == 0x38D || c == 0x3A2;
        if (!unassigned) {
            EXPECT_NE(Metrics::GlyphOf(c), Metrics::kMissingGlyph) << Testing::DescribeCodePoint(c);
        }
    }
}

TEST(GlyphOfTest, KeepsEveryExtraGlyphInItsOwnCell)
{
    for (std::size_t i = 0; i < Metrics::kExtraGlyphs.size(); ++i) {
        EXPECT_EQ(Metrics::GlyphOf(Metrics::kExtraGlyphs[i]), Metrics::kFirstExtraCell + static_cast<int>(i))
            << Testing::DescribeCodePoint(Metrics::kExtraGlyphs[i]) << " is listed twice";
    }
}

struct WidthCase {
    std::string_view text;
    float width;
};

TEST(WidthTest, SumsAdvancesOfDecodedGlyphs)
{
    const WidthCase cases[] = {
        {"", 0.0F},
        {"A", 19.0F},
        {"\xC3", 33.0F},
        {"\xC3\xA9", 16.0F},
        {"\xD0\x90", 19.0F},  // Cyrillic A draws the Latin glyph
        {"AW", 49.0F},
        {" ", 10.0F},
        {"mi", 29.0F},
        {"\xC0\x80", 66.0F},
    };
    for (const WidthCase& c : cases) {
        EXPECT_EQ(Metrics::Width(c.text), c.width) << Testing::Quoted(c.text);
    }
}

TEST(WidthTest, HasTheFixedWidthsOfButtonsAndAccentedCells)
{
    for (int cell = 0; cell <= 13; ++cell) {
        EXPECT_EQ(Metrics::kWidth[static_cast<std::size_t>(cell)], 32) << cell;
    }
    EXPECT_EQ(Metrics::kWidth[30], 0);
    EXPECT_EQ(Metrics::kWidth[31], 0);
    const std::uint8_t accented[] = {13, 15, 15, 15, 15, 15, 15, 11, 12, 14, 13, 13, 15, 15, 14};
    for (std::size_t i = 0; i < std::size(accented); ++i) {
        EXPECT_EQ(Metrics::kWidth[15 + i], accented[i]) << 15 + i;
    }
    for (std::size_t cell = 33; cell < Metrics::kWidth.size(); ++cell) {
        if (cell != 127) {
            EXPECT_GT(Metrics::kWidth[cell], 0) << "cell " << cell << " draws a glyph";
        }
        EXPECT_LE(Metrics::kWidth[cell], 32) << cell;
    }
}

}  // namespace
