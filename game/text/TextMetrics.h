#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace OmbrixDravlin::Game::TextMetrics {

// The bitmap font is a grid of 32 x 32 cells, 16 to a row; cell n is column n % 16,
// row n / 16. Cells 0 to 127 are the code points of the same number (0 to 13 are
// button pictures, 1 doubles as the missing glyph); 15 to 29 hold accented letters.
inline constexpr int kCellCount = 325;
inline constexpr int kMissingGlyph = 1;
inline constexpr int kFirstExtraCell = 128;
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of cells 128 onwards, in cell order.
extern const std::array<char32_t, kCellCount - kFirstExtraCell> kExtraGlyphs;

// Ink width in pixels at scale 1 of each cell; a glyph advances its width plus 1.
extern const std::array<std::uint8_t, kCellCount> kWidth;

// Decodes the UTF-8 code point that starts at byte `position` and moves `position`
// past it. A malformed, overlong, surrogate or truncated sequence gives U+FFFD and
// advances one byte, so the following bytes are decoded afresh.
char32_t NextCodePoint(std::string_view text, std::uint64_t& position);

// The font cell that draws a code point: its own cell, a look-alike's, or the
// missing glyph.
int GlyphOf(char32_t codePoint);

// The advance width of UTF-8 text in font pixels at scale 1.
float Width(std::string_view text);

}  // namespace OmbrixDravlin::Game::TextMetrics
