#pragma once

#include "framework/graphics/Texture2D.h"
#include "framework/math/Rectangle.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace System::Text {
class StringBuilder;
}

namespace Microsoft::Xna::Framework::Graphics {

// A bitmap font: one glyph sheet and, per glyph index, its rectangle in the
// sheet, its cell (cropping) and its kerning (space before, advance, space
// after). Text is UTF-8; characters are UTF-16 code units.
class SpriteFont {
public:
    // The four glyph lists must be of one length. A character listed twice
    // draws its later glyph.
    SpriteFont(Texture2D texture, std::vector<Rectangle> glyphBounds, std::vector<Rectangle> cropping,
               std::vector<char16_t> characters, int lineSpacing, float spacing, std::vector<Vector3> kerning,
               std::optional<char16_t> defaultCharacter);

    const Texture2D& getTextureEXT() const { return texture_; }
    const std::vector<Rectangle>& getGlyphBoundsEXT() const { return glyphBounds_; }
    const std::vector<Rectangle>& getCroppingEXT() const { return cropping_; }
    const std::vector<Vector3>& getKerningEXT() const { return kerning_; }
    const std::vector<char16_t>& getCharactersProperty() const { return characters_; }
    std::optional<char16_t> getDefaultCharacterProperty() const { return defaultCharacter_; }
    // Refuses a character the font lacks and keeps the old one.
    void setDefaultCharacterProperty(std::optional<char16_t> character);
    int getLineSpacingProperty() const { return lineSpacing_; }
    void setLineSpacingProperty(int value) { lineSpacing_ = value; }
    float getSpacingProperty() const { return spacing_; }
    void setSpacingProperty(float value) { spacing_ = value; }

    // Falls back to the default character; throws when neither is in the font.
    int getIndexForCharacter(char16_t character) const;

    Vector2 MeasureString(const std::string& text) const;
    Vector2 MeasureString(const System::Text::StringBuilder& text) const;

    static std::string MissingCharacterMessage(char16_t character);

private:
    Texture2D texture_;
    std::vector<Rectangle> glyphBounds_;
    std::vector<Rectangle> cropping_;
    std::vector<Vector3> kerning_;
    std::vector<char16_t> characters_;
    std::unordered_map<char16_t, int> characterMap_;
    std::optional<char16_t> defaultCharacter_;
    std::int32_t lineSpacing_;
    float spacing_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
