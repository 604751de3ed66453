#include "framework/graphics/SpriteBatch.h"
#include "framework/graphics/SpriteFont.h"
#include "framework/graphics/Utf8CodeUnitReader.h"
#include "runtime/StringBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

// Indexed by the two flip bits: none, horizontal, vertical, both.
constexpr std::array<float, 4> TextAxisDirX = {-1.0f, 1.0f, -1.0f, 1.0f};
constexpr std::array<float, 4> TextAxisDirY = {-1.0f, -1.0f, 1.0f, 1.0f};
constexpr std::array<float, 4> TextAxisIsMirroredX = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr std::array<float, 4> TextAxisIsMirroredY = {0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

void SpriteBatch::DrawString(const SpriteFont& font, const std::string& text, const Vector2& position,
                             const Color& color)
{
    DrawString(font, text, position, color, 0.0f, Vector2(), Vector2(1.0f, 1.0f), SpriteEffects::None, 0.0f);
}

void SpriteBatch::DrawString(const SpriteFont& font, const std::string& text, const Vector2& position,
                             const Color& color, float rotation, const Vector2& origin, float scale,
                             SpriteEffects effects, float layerDepth)
{
    DrawString(font, text, position, color, rotation, origin, Vector2(scale, scale), effects, layerDepth);
}

void SpriteBatch::DrawString(const SpriteFont& font, const System::Text::StringBuilder& text, const Vector2& position,
                             const Color& color)
{
    DrawString(font, text.ToString(), position, color);
}

void SpriteBatch::DrawString(const SpriteFont& font, const System::Text::StringBuilder& text, const Vector2& position,
                             const Color& color, float rotation, const Vector2& origin, float scale,
                             SpriteEffects effects, float layerDepth)
{
    DrawString(font, text.ToString(), position, color, rotation, origin, Vector2(scale, scale), effects, layerDepth);
}

void SpriteBatch::DrawString(const SpriteFont& font, const System::Text::StringBuilder& text, const Vector2& position,
                             const Color& color, float rotation, const Vector2& origin, const Vector2& scale,
                             SpriteEffects effects, float layerDepth)
{
    DrawString(font, text.ToString(), position, color, rotation, origin, scale, effects, layerDepth);
}

void SpriteBatch::DrawString(const SpriteFont& font, const std::string& text, const Vector2& position,
                             const Color& color, float rotation, const Vector2& origin, const Vector2& scale,
                             SpriteEffects effects, float layerDepth)
{
    if (text.empty()) {
        return;
    }
    const float s = std::sin(rotation);
    const float co = std::cos(rotation);
    const auto flip = static_cast<std::size_t>(static_cast<std::int32_t>(effects) & 3);
    float baseX = origin.X;
    float baseY = origin.Y;
    // Mirrored text is laid out from the far side of its box.
    if (flip != 0) {
        const Vector2 size = font.MeasureString(text);
        baseX -= size.X * TextAxisIsMirroredX[flip];
        baseY -= size.Y * TextAxisIsMirroredY[flip];
    }
    const Texture2D& sheet = font.getTextureEXT();
    float curX = 0.0f;
    float curY = 0.0f;
    bool firstInLine = true;
    Utf8CodeUnitReader reader(text);
    for (char16_t unit = 0; reader.Next(unit);) {
        if (unit == u'\r') {
            continue;
        }
        if (unit == u'\n') {
            curX = 0.0f;
            curY += static_cast<float>(font.getLineSpacingProperty());
            firstInLine = true;
            continue;
        }
        const auto index = static_cast<std::size_t>(font.getIndexForCharacter(unit));
        if (!acceptsDraw() || sheet.getWidthProperty() == 0) {
            return;
        }
        const Vector3& k = font.getKerningEXT()[index];
        curX += firstInLine ? std::max(k.X, 0.0f) : font.getSpacingProperty() + k.X;
        const Rectangle& crop = font.getCroppingEXT()[index];
        const Rectangle& glyph = font.getGlyphBoundsEXT()[index];
        float offX = (static_cast<float>(crop.X) + curX) * TextAxisDirX[flip] + baseX;
        float offY = (static_cast<float>(crop.Y) + curY) * TextAxisDirY[flip] + baseY;
        if (flip != 0) {
            // The cell width minus twice the cell offset, not the glyph width.
            offX += (static_cast<float>(crop.Width) - 2.0f * static_cast<float>(crop.X)) * TextAxisIsMirroredX[flip];
            offY += static_cast<float>(glyph.Height) * TextAxisIsMirroredY[flip];
        }
        const float qx = -offX * scale.X;
        const float qy = -offY * scale.Y;
        pushSprite(sheet, position.X + co * qx - s * qy, position.Y + co * qy + s * qx,
                   static_cast<float>(glyph.Width) * scale.X, static_cast<float>(glyph.Height) * scale.Y, glyph, color,
                   rotation, Vector2(), static_cast<SpriteEffects>(flip), layerDepth);
        firstInLine = false;
        curX += k.Y + k.Z;
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
