#include "framework/graphics/SpriteBatch.h"
#include "framework/graphics/SpriteFont.h"
#include "framework/graphics/Utf8CodeUnitReader.h"
#include "framework/graphics/tests/RecordingRenderer.h"
#include "framework/graphics/tests/SpriteTestSupport.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/StringBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

const char* const EAcuteMessage =
    "The character '\xC3\xA9' (0x00e9) is not available in this SpriteFont. If applicable, adjust the font's start "
    "and end CharacterRegions to include this character.";

Texture2D FontSheet()
{
    return Texture2D::CreateWithRendererForTests(64, 64, std::make_shared<VRA::Testing::FakeTextureRenderer>(64, 64));
}

// 'a', 'b', a tall 'T' whose first kerning is negative, and '?'.
SpriteFont TestFont(std::optional<char16_t> defaultCharacter = std::nullopt)
{
    return SpriteFont(FontSheet(),
                      {Rectangle(0, 0, 8, 10), Rectangle(8, 0, 6, 10), Rectangle(14, 0, 5, 20), Rectangle(20, 0, 4, 10)},
                      {Rectangle(1, 2, 10, 12), Rectangle(0, 1, 6, 12), Rectangle(0, 0, 5, 20), Rectangle(0, 0, 4, 12)},
                      {u'a', u'b', u'T', u'?'}, 14, 1.0f,
                      {Vector3(1, 8, 1), Vector3(0, 6, 2), Vector3(-3, 5, -1), Vector3(0, 4, 0)}, defaultCharacter);
}

std::u16string ReadUnits(const std::string& text)
{
    std::u16string units;
    Utf8CodeUnitReader reader(text);
    for (char16_t unit = 0; reader.Next(unit);) {
        units.push_back(unit);
    }
    return units;
}

TEST(Utf8CodeUnitReader, DecodesTextIntoUtf16CodeUnits)
{
    struct Case {
        std::string text;
        std::u16string units;
    };
    const std::vector<Case> cases = {
        {"", u""},
        {"ab", u"ab"},
        {"\xC3\xA9", u"\u00e9"},
        {"\xE2\x82\xAC", u"\u20ac"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"a\xC3", u"a?"},                  // cut short at the end
        {"\x80z", u"?z"},                  // stray continuation byte
        {"\xFFz", u"?z"},
        {"\xC3z!", u"?z!"},                // a bad continuation is read afresh
        {"\xC0\x80", std::u16string(1, u'\0')},  // overlong forms pass
        {"\xED\xA0\x80", u"\xD800"},       // so do encoded surrogates
        {"\xF7\xBF\xBF\xBFz", u"?z"},      // above U+10FFFF: the whole sequence is one '?'
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadUnits(c.text), c.units) << c.text;
    }
}

TEST(SpriteFont, MeasuresTextByKerningSpacingAndLines)
{
    const SpriteFont font = TestFont();
    struct Case {
        std::string text;
        Vector2 size;
    };
    const std::vector<Case> cases = {
        {"", Vector2(0, 0)},
        {"\n\n", Vector2(0, 42)},
        {"a", Vector2(10, 14)},      // 1 before, 8 across, 1 after
        {"ab", Vector2(19, 14)},     // then spacing 1 + last Z 1, 0 before, 6 across, 2 after
        {"a\r\nb", Vector2(10, 28)},
        {"T", Vector2(5, 20)},       // a negative first X is dropped, a negative last Z too, the cell is taller
        {"aT", Vector2(13, 20)},     // a later negative X moves back: 9 + 1 + 1 - 3 + 5
        {"ab\n", Vector2(19, 28)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font.MeasureString(c.text), c.size) << c.text;
    }
    EXPECT_EQ(font.MeasureString(System::Text::StringBuilder("ab")), Vector2(19, 14));
}

TEST(SpriteFont, AMissingCharacterIsNamedInTheMessage)
{
    const SpriteFont font = TestFont();
    try {
        font.MeasureString("a\xC3\xA9");
        FAIL() << "the missing character was measured";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty().rfind(EAcuteMessage, 0), 0u) << e.getMessageProperty();
        EXPECT_EQ(e.getParamNameProperty(), "character");
    }
    try {
        font.getIndexForCharacter(0xD83D);
        FAIL() << "the surrogate was found";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty().rfind("The character '\xEF\xBF\xBD' (0xd83d) is not available", 0), 0u)
            << e.getMessageProperty();
    }
}

TEST(SpriteFont, TheDefaultCharacterStandsInForMissingOnes)
{
    const SpriteFont font = TestFont(u'?');
    EXPECT_EQ(font.getIndexForCharacter(u'\u00e9'), 3);
    EXPECT_EQ(font.MeasureString("\xC3\xA9"), font.MeasureString("?"));

    const SpriteFont lacksItsDefault = TestFont(u'z');
    try {
        lacksItsDefault.getIndexForCharacter(u'\u00e9');
        FAIL() << "a missing default was used";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty().rfind("The character 'z' (0x007a)", 0), 0u) << e.getMessageProperty();
    }
}

TEST(SpriteFont, SettingAMissingDefaultCharacterKeepsTheOldOne)
{
    SpriteFont font = TestFont(u'?');
    try {
        font.setDefaultCharacterProperty(u'\u00e9');
        FAIL() << "a missing default character was set";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), EAcuteMessage);
    }
    EXPECT_EQ(font.getDefaultCharacterProperty(), u'?');
    font.setDefaultCharacterProperty(std::nullopt);
    EXPECT_EQ(font.getDefaultCharacterProperty(), std::nullopt);
}

TEST(SpriteFont, ACharacterListedTwiceDrawsItsLaterGlyph)
{
    const SpriteFont font(FontSheet(), {Rectangle(), Rectangle()}, {Rectangle(), Rectangle()}, {u'x', u'x'}, 10, 0.0f,
                          {Vector3(), Vector3()}, std::nullopt);
    EXPECT_EQ(font.getIndexForCharacter(u'x'), 1);
}

TEST(SpriteFont, GlyphListsOfDifferentLengthsAreRefused)
{
    const auto make = [](std::size_t bounds, std::size_t cropping, std::size_t characters, std::size_t kerning) {
        SpriteFont font(FontSheet(), std::vector<Rectangle>(bounds), std::vector<Rectangle>(cropping),
                        std::vector<char16_t>(characters, u'a'), 10, 0.0f, std::vector<Vector3>(kerning),
                        std::nullopt);
    };
    EXPECT_THROW(make(2, 2, 3, 2), System::ArgumentException);
    EXPECT_THROW(make(2, 1, 2, 2), System::ArgumentException);
    EXPECT_THROW(make(2, 2, 2, 0), System::ArgumentException);
    EXPECT_THROW(make(1, 2, 2, 2), System::ArgumentException);
    EXPECT_NO_THROW(make(0, 0, 0, 0));
}

class SpriteFontDrawTest : public ::testing::Test {
protected:
    std::shared_ptr<VraTest::SpriteRendererLog> log = std::make_shared<VraTest::SpriteRendererLog>();
    SpriteBatch batch{std::make_unique<VraTest::RecordingSpriteRenderer>(log)};
    SpriteFont font = TestFont();
    const Color ink = Color(1, 2, 3, 4);

    void ExpectGlyph(std::size_t at, float x, float y, const Rectangle& source, SpriteEffects effects) const
    {
        ASSERT_LT(at, log->sprites.size());
        const VraTest::RecordedSprite& sprite = log->sprites[at];
        EXPECT_NEAR(sprite.x, x, 1e-4f) << at;
        EXPECT_NEAR(sprite.y, y, 1e-4f) << at;
        EXPECT_EQ(sprite.source, source) << at;
        EXPECT_EQ(sprite.effects, effects) << at;
        EXPECT_EQ(sprite.origin, Vector2()) << at;
    }
};

TEST_F(SpriteFontDrawTest, GlyphsAreLaidOutByCellKerningAndLines)
{
    batch.Begin();
    batch.DrawString(font, "ab\nb", Vector2(100, 50), ink);
    batch.End();
    ASSERT_EQ(log->sprites.size(), 3u);
    ExpectGlyph(0, 102, 52, Rectangle(0, 0, 8, 10), SpriteEffects::None);
    ExpectGlyph(1, 111, 51, Rectangle(8, 0, 6, 10), SpriteEffects::None);
    ExpectGlyph(2, 100, 65, Rectangle(8, 0, 6, 10), SpriteEffects::None);
    EXPECT_EQ(log->sprites[0].width, 8.0f);
    EXPECT_EQ(log->sprites[0].color, ink);
}

TEST_F(SpriteFontDrawTest, ScaleRotationAndOriginMoveEachGlyphWithTheString)
{
    batch.Begin();
    batch.DrawString(font, "a", Vector2(100, 50), ink, 0.0f, Vector2(), 2.0f, SpriteEffects::None, 0.5f);
    batch.DrawString(font, "a", Vector2(100, 50), ink, std::numbers::pi_v<float> / 2, Vector2(), 1.0f,
                     SpriteEffects::None, 0.0f);
    batch.DrawString(font, "a", Vector2(100, 50), ink, 0.0f, Vector2(2, 2), 1.0f, SpriteEffects::None, 0.0f);
    batch.End();
    ExpectGlyph(0, 104, 54, Rectangle(0, 0, 8, 10), SpriteEffects::None);
    EXPECT_EQ(log->sprites[0].width, 16.0f);
    EXPECT_EQ(log->sprites[0].height, 20.0f);
    EXPECT_EQ(log->sprites[0].depth, 0.5f);
    ExpectGlyph(1, 98, 52, Rectangle(0, 0, 8, 10), SpriteEffects::None);
    EXPECT_NEAR(log->sprites[1].rotation, std::numbers::pi_v<float> / 2, 1e-6f);
    ExpectGlyph(2, 100, 50, Rectangle(0, 0, 8, 10), SpriteEffects::None);
}

TEST_F(SpriteFontDrawTest, MirroredTextIsLaidOutFromTheFarSide)
{
    batch.Begin();
    batch.DrawString(font, "ab", Vector2(100, 50), ink, 0.0f, Vector2(), 1.0f, SpriteEffects::FlipHorizontally, 0.0f);
    // Bits other than the two flips are dropped.
    batch.DrawString(font, "a\na", Vector2(100, 50), ink, 0.0f, Vector2(), 1.0f, static_cast<SpriteEffects>(6), 0.0f);
    batch.End();
    ASSERT_EQ(log->sprites.size(), 4u);
    ExpectGlyph(0, 109, 52, Rectangle(0, 0, 8, 10), SpriteEffects::FlipHorizontally);
    ExpectGlyph(1, 102, 51, Rectangle(8, 0, 6, 10), SpriteEffects::FlipHorizontally);
    // The first line lands at the bottom of the measured box.
    ExpectGlyph(2, 102, 66, Rectangle(0, 0, 8, 10), SpriteEffects::FlipVertically);
    ExpectGlyph(3, 102, 52, Rectangle(0, 0, 8, 10), SpriteEffects::FlipVertically);
}

TEST_F(SpriteFontDrawTest, FailuresComeAtTheirGlyph)
{
    // An empty text does nothing, even outside Begin and End.
    EXPECT_NO_THROW(batch.DrawString(font, "", Vector2(), ink));
    EXPECT_THROW(batch.DrawString(font, "a", Vector2(), ink), System::InvalidOperationException);
    // The lookup comes first.
    EXPECT_THROW(batch.DrawString(font, "\xC3\xA9", Vector2(), ink), System::ArgumentException);

    batch.Begin();
    EXPECT_THROW(batch.DrawString(font, "a\xC3\xA9", Vector2(), ink), System::ArgumentException);
    EXPECT_EQ(batch.getQueuedSpritesInternal().size(), 1u);
    // Mirrored text is measured first, so nothing is queued.
    EXPECT_THROW(batch.DrawString(font, "a\xC3\xA9", Vector2(), ink, 0.0f, Vector2(), 1.0f,
                                  SpriteEffects::FlipHorizontally, 0.0f),
                 System::ArgumentException);
    EXPECT_EQ(batch.getQueuedSpritesInternal().size(), 1u);
    batch.End();
}

TEST(SpriteFontDrawHeadless, ABatchWithoutRendererQueuesNoGlyphs)
{
    SpriteBatch batch;
    const SpriteFont font = TestFont();
    batch.Begin();
    batch.DrawString(font, System::Text::StringBuilder("ab"), Vector2(), Color(1, 2, 3));
    EXPECT_TRUE(batch.getQueuedSpritesInternal().empty());
    batch.End();
}

}  // namespace
