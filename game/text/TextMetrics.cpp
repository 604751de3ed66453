#include "game/text/TextMetrics.h"

#include <algorithm>
#include <utility>

namespace OmbrixDravlin::Game::TextMetrics {

const std::array<char32_t, kCellCount - kFirstExtraCell> kExtraGlyphs = {
    U'á', U'č', U'ď', U'ě', U'í', U'ň', U'ó', U'ř', U'š', U'ť', U'ú', U'ů', U'ý', U'ž',  // 128
    U'Á', U'Č', U'Ď', U'É', U'Ě', U'Í', U'Ň', U'Ó', U'Ř', U'Š', U'Ť', U'Ú', U'Ů', U'Ý', U'Ž',  // 142
    U'Ä', U'Ö', U'Ü', U'À', U'Â', U'Ç', U'È', U'Ê', U'Ë', U'Î', U'Ï', U'Ô', U'Ù', U'Û',  // 157
    U'ĺ', U'ľ', U'ŕ', U'Ĺ', U'Ľ', U'Ŕ',  // 171
    U'ñ', U'Ñ', U'¿', U'¡', U'ì', U'ò', U'Ì', U'Ò',  // 177
    U'ą', U'ć', U'ę', U'ł', U'ń', U'ś', U'ź', U'ż', U'Ą', U'Ć', U'Ę', U'Ł', U'Ń', U'Ś', U'Ź', U'Ż',  // 185
    U'ã', U'õ', U'Ã', U'Õ', U'°',  // 201
    U'ő', U'ű', U'Ő', U'Ű',  // 206
    U'ă', U'Ă', U'ș', U'ț', U'Ș', U'Ț',  // 210
    U'å', U'Å',  // 216
    U'б', U'в', U'г', U'д', U'ж', U'з', U'и', U'й', U'к', U'л', U'м', U'н', U'п', U'т',  // 218
    U'ф', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э', U'ю', U'я', U'є', U'ґ',  // 232
    U'Б', U'Г', U'Д', U'Ж', U'З', U'И', U'Л', U'П', U'У', U'Ф', U'Ц', U'Ч',  // 245
    U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я', U'Є', U'Ґ', U'Й',  // 257
    U'æ', U'Æ', U'ø', U'Ø', U'ğ', U'Ğ', U'ı', U'İ', U'ş', U'Ş',  // 268
    U'α', U'β', U'γ', U'δ', U'ε', U'ζ', U'η', U'θ', U'ι', U'κ', U'λ', U'μ',  // 278
    U'ν', U'ξ', U'π', U'ρ', U'σ', U'ς', U'τ', U'υ', U'φ', U'χ', U'ψ', U'ω',  // 290
    U'ά', U'έ', U'ή', U'ύ', U'ώ', U'ϋ',  // 302
    U'Γ', U'Δ', U'Θ', U'Λ', U'Ξ', U'Π', U'Σ', U'Φ', U'Ψ', U'Ω',  // 308
    U'Ά', U'Έ', U'Ή', U'Ί', U'Ό', U'Ύ', U'Ώ',  // 318
};

const std::array<std::uint8_t, kCellCount> kWidth = {
    32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 0, 13,  // 0
    15, 15, 15, 15, 15, 15, 11, 12, 14, 13, 13, 15, 15, 14, 0, 0,  // 16
    9, 6, 10, 20, 16, 24, 20, 5, 9, 9, 13, 16, 6, 10, 6, 12,  // 32
    16, 11, 16, 16, 16, 16, 16, 16, 16, 16, 6, 6, 15, 16, 15, 15,  // 48
    27, 18, 17, 17, 18, 15, 14, 18, 18, 6, 12, 17, 14, 23, 18, 19,  // 64
    16, 19, 17, 16, 16, 18, 18, 29, 18, 17, 16, 9, 12, 9, 14, 16,  // 80
    8, 15, 15, 14, 15, 15, 10, 15, 15, 6, 8, 14, 6, 21, 15, 15,  // 96
    15, 15, 11, 14, 10, 15, 15, 21, 15, 15, 14, 10, 5, 10, 16, 0,  // 112
    15, 14, 17, 15, 7, 15, 15, 11, 14, 12, 15, 15, 15, 14, 18, 17,  // 128
    18, 15, 15, 8, 18, 19, 17, 16, 16, 18, 18, 17, 16, 18, 19, 18,  // 144
    18, 18, 17, 15, 15, 15, 6, 6, 19, 18, 18, 7, 9, 11, 14, 16,  // 160
    17, 15, 18, 15, 6, 7, 15, 8, 19, 15, 14, 15, 8, 15, 14, 14,  // 176
    14, 18, 17, 15, 15, 18, 16, 16, 16, 15, 15, 18, 19, 9, 15, 15,  // 192
    19, 18, 15, 18, 14, 10, 16, 16, 15, 18, 15, 14, 11, 16, 21, 13,  // 208
    15, 15, 14, 15, 18, 15, 15, 14, 19, 16, 14, 21, 22, 16, 19, 14,  // 224
    14, 20, 14, 14, 11, 17, 14, 20, 27, 16, 18, 18, 18, 17, 21, 19,  // 240
    17, 25, 26, 20, 22, 17, 17, 25, 17, 17, 14, 18, 23, 26, 15, 19,  // 256
    15, 18, 6, 6, 14, 16, 16, 15, 15, 15, 13, 13, 15, 15, 7, 14,  // 272
    15, 16, 15, 13, 17, 15, 16, 13, 12, 15, 19, 15, 19, 21, 16, 13,  // 288
    15, 15, 21, 15, 14, 19, 19, 18, 16, 18, 16, 21, 21, 20, 21, 19,  // 304
    22, 10, 22, 21, 23,  // 320
};

namespace {

// The accented letters drawn in the otherwise unused cells 15 to 29.
constexpr std::array<char32_t, 15> kLowCellLetters = {
    U'ü', U'à', U'â', U'é', U'è', U'ë', U'ê', U'ï', U'î', U'ô', U'ù', U'û', U'ä', U'ö', U'ç',
};
constexpr int kFirstLowCell = 15;

// Code points without a cell of their own, drawn with the glyph of another code point.
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {U'\u00A0', U' '}, {U'\u2009', U' '}, {U'\u202F', U' '},
    {U'«', U'"'}, {U'»', U'"'}, {U'\u201C', U'"'}, {U'\u201D', U'"'},
    {U'\u2018', U'\''}, {U'\u2019', U'\''}, {U'\u2013', U'-'}, {U'\u2014', U'-'},
    {U'Α', U'A'}, {U'А', U'A'}, {U'Β', U'B'}, {U'В', U'B'}, {U'С', U'C'},
    {U'Ε', U'E'}, {U'Е', U'E'}, {U'Η', U'H'}, {U'Н', U'H'}, {U'Ι', U'I'}, {U'І', U'I'},
    {U'Κ', U'K'}, {U'К', U'K'}, {U'Μ', U'M'}, {U'М', U'M'}, {U'Ν', U'N'},
    {U'Ο', U'O'}, {U'О', U'O'}, {U'Ρ', U'P'}, {U'Р', U'P'}, {U'Τ', U'T'}, {U'Т', U'T'},
    {U'Χ', U'X'}, {U'Х', U'X'}, {U'Ÿ', U'Y'}, {U'Υ', U'Y'}, {U'Ζ', U'Z'},
    {U'а', U'a'}, {U'с', U'c'}, {U'е', U'e'}, {U'і', U'i'}, {U'ο', U'o'}, {U'о', U'o'},
    {U'р', U'p'}, {U'х', U'x'}, {U'ÿ', U'y'}, {U'у', U'y'},
    {U'ё', U'ë'}, {U'ϊ', U'ï'}, {U'ї', U'ï'}, {U'ί', U'í'}, {U'ό', U'ó'},
    {U'Ё', U'Ë'}, {U'Ϊ', U'Ï'}, {U'Ї', U'Ï'}, {U'º', U'°'},
    // The Greek letters with dialytika that have no cell, and the Greek question
    // mark, which is drawn as the semicolon it looks like.
    {U'Ϋ', U'Ÿ'}, {U'ΐ', U'ϊ'}, {U'ΰ', U'ϋ'}, {U'\u037E', U';'},
};

int OwnCellOf(char32_t codePoint)
{
    if (codePoint < 128) {
        return static_cast<int>(codePoint);
    }
    const auto low = std::find(kLowCellLetters.begin(), kLowCellLetters.end(), codePoint);
    if (low != kLowCellLetters.end()) {
        return kFirstLowCell + static_cast<int>(low - kLowCellLetters.begin());
    }
    const auto extra = std::find(kExtraGlyphs.begin(), kExtraGlyphs.end(), codePoint);
    if (extra != kExtraGlyphs.end()) {
        return kFirstExtraCell + static_cast<int>(extra - kExtraGlyphs.begin());
    }
    return kMissingGlyph;
}

bool IsContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::uint64_t& position)
{
    if (position >= text.size()) {
        return kReplacementCharacter;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    std::size_t continuationCount = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuationCount = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuationCount = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuationCount = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++position;
        return kReplacementCharacter;
    }
    if (text.size() - position <= continuationCount) {
        ++position;
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i <= continuationCount; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!IsContinuationByte(byte)) {
            ++position;
            return kReplacementCharacter;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < minimum || surrogate || value > 0x10FFFF) {
        ++position;
        return kReplacementCharacter;
    }
    position += continuationCount + 1;
    return value;
}

int GlyphOf(char32_t codePoint)
{
    const int own = OwnCellOf(codePoint);
    if (own != kMissingGlyph || codePoint == 1) {
        return own;
    }
    // A look-alike may itself borrow a glyph (Ϋ to Ÿ to Y), so follow a short chain.
    char32_t current = codePoint;
    for (int step = 0; step < 3; ++step) {
        const auto* const end = std::end(kLookAlikes);
        const auto* const alike = std::find_if(std::begin(kLookAlikes), end,
                                               [current](const auto& entry) { return entry.first == current; });
        if (alike == end) {
            return kMissingGlyph;
        }
        current = alike->second;
        const int cell = OwnCellOf(current);
        if (cell != kMissingGlyph) {
            return cell;
        }
    }
    return kMissingGlyph;
}

float Width(std::string_view text)
{
    float width = 0.0F;
    std::uint64_t position = 0;
    while (position < text.size()) {
        width += static_cast<float>(kWidth[static_cast<std::size_t>(GlyphOf(NextCodePoint(text, position)))] + 1);
    }
    return width;
}

}  // namespace OmbrixDravlin::Game::TextMetrics
