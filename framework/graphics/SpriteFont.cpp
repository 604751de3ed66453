#include "framework/graphics/SpriteFont.h"

#include "framework/graphics/Utf8CodeUnitReader.h"
#include "runtime/ArgumentException.h"
#include "runtime/Char.h"
#include "runtime/StringBuilder.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

bool IsSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Every lookup indexes all four lists by one glyph index.
void RequireParallelGlyphLists(std::size_t glyphBounds, std::size_t cropping, std::size_t characters,
                               std::size_t kerning)
{
    if (cropping != glyphBounds || characters != glyphBounds || kerning != glyphBounds) {
        throw System::ArgumentException(
            "A SpriteFont needs one glyph rectangle, one cropping rectangle and one kerning entry per character; "
            "got " + std::to_string(glyphBounds) + " glyph rectangles, " + std::to_string(cropping) +
            " cropping rectangles, " + std::to_string(characters) + " characters and " + std::to_string(kerning) +
            " kerning entries.");
    }
}

}  // namespace

SpriteFont::SpriteFont(Texture2D texture, std::vector<Rectangle> glyphBounds, std::vector<Rectangle> cropping,
                       std::vector<char16_t> characters, int lineSpacing, float spacing, std::vector<Vector3> kerning,
                       std::optional<char16_t> defaultCharacter)
    : texture_(std::move(texture)),
      glyphBounds_(std::move(glyphBounds)),
      cropping_(std::move(cropping)),
      kerning_(std::move(kerning)),
      characters_(std::move(characters)),
      defaultCharacter_(defaultCharacter),
      lineSpacing_(lineSpacing),
      spacing_(spacing)
{
    RequireParallelGlyphLists(glyphBounds_.size(), cropping_.size(), characters_.size(), kerning_.size());
    characterMap_.reserve(characters_.size());
    for (std::size_t i = 0; i < characters_.size(); ++i) {
        characterMap_[characters_[i]] = static_cast<int>(i);
    }
}

std::string SpriteFont::MissingCharacterMessage(char16_t character)
{
    const std::string shown = IsSurrogate(character) ? std::string("\xEF\xBF\xBD") : System::Char::ToString(character);
    char hex[5];
    std::snprintf(hex, sizeof hex, "%04x", static_cast<unsigned>(character));
    return "The character '" + shown + "' (0x" + hex +
           ") is not available in this SpriteFont. If applicable, adjust the font's start and end CharacterRegions "
           "to include this character.";
}

void SpriteFont::setDefaultCharacterProperty(std::optional<char16_t> character)
{
    if (character && !characterMap_.contains(*character)) {
        throw System::ArgumentException(MissingCharacterMessage(*character));
    }
    defaultCharacter_ = character;
}

int SpriteFont::getIndexForCharacter(char16_t character) const
{
    if (const auto found = characterMap_.find(character); found != characterMap_.end()) {
        return found->second;
    }
    if (defaultCharacter_ && *defaultCharacter_ != character) {
        return getIndexForCharacter(*defaultCharacter_);
    }
    throw System::ArgumentException(MissingCharacterMessage(character), "character");
}

Vector2 SpriteFont::MeasureString(const std::string& text) const
{
    if (text.empty()) {
        return Vector2();
    }
    float width = 0.0f;
    float maxWidth = 0.0f;
    float lastZ = 0.0f;
    int lines = 0;
    auto lineHeight = static_cast<float>(lineSpacing_);
    bool firstInLine = true;
    Utf8CodeUnitReader reader(text);
    for (char16_t unit = 0; reader.Next(unit);) {
        if (unit == u'\r') {
            continue;
        }
        if (unit == u'\n') {
            maxWidth = std::max(width + std::max(lastZ, 0.0f), maxWidth);
            ++lines;
            width = 0.0f;
            lastZ = 0.0f;
            lineHeight = static_cast<float>(lineSpacing_);
            firstInLine = true;
            continue;
        }
        const auto index = static_cast<std::size_t>(getIndexForCharacter(unit));
        const Vector3& k = kerning_[index];
        if (firstInLine) {
            width += std::max(k.X, 0.0f);
        } else {
            width += lastZ + spacing_;
            width += k.X;
        }
        width += k.Y;
        lastZ = k.Z;
        lineHeight = std::max(lineHeight, static_cast<float>(cropping_[index].Height));
        firstInLine = false;
    }
    const float x = std::max(width + std::max(lastZ, 0.0f), maxWidth);
    const float y = static_cast<float>(lines) * static_cast<float>(lineSpacing_) + lineHeight;
    return Vector2(x, y);
}

Vector2 SpriteFont::MeasureString(const System::Text::StringBuilder& text) const
{
    return MeasureString(text.ToString());
}

}  // namespace Microsoft::Xna::Framework::Graphics
