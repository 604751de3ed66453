#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace OmbrixDravlin::Game {

// The user-interface languages. English is the language of the source texts.
enum class Language : std::int32_t {
    English = 0,
    French = 1,
    German = 2,
    Czech = 3,
    Slovak = 4,
    Spanish = 5,
    Italian = 6,
    Polish = 7,
    Portuguese = 8,
    Dutch = 9,
    Hungarian = 10,
    Romanian = 11,
    Swedish = 12,
    Russian = 13,
    Ukrainian = 14,
    Finnish = 15,
    Danish = 16,
    Norwegian = 17,
    Turkish = 18,
    Greek = 19,
};

inline constexpr std::size_t kLanguageCount = 20;

// The order of the language picker.
inline constexpr std::array<Language, kLanguageCount> kLanguages = {
    Language::English, Language::French, Language::German, Language::Czech,
    Language::Slovak, Language::Spanish, Language::Italian, Language::Polish,
    Language::Portuguese, Language::Dutch, Language::Hungarian, Language::Romanian,
    Language::Swedish, Language::Russian, Language::Ukrainian, Language::Finnish,
    Language::Danish, Language::Norwegian, Language::Turkish, Language::Greek,
};

struct LanguageInfo {
    std::string_view code;
    std::string_view nativeName;
};

// Indexed by the language value.
extern const std::array<LanguageInfo, kLanguageCount> kInfo;

// A value read from outside (a cast integer) may lie outside the enumeration.
constexpr bool IsKnownLanguage(Language language)
{
    const auto value = static_cast<std::int32_t>(language);
    return value >= 0 && value < static_cast<std::int32_t>(kLanguageCount);
}

// The two-letter code; empty for a value outside the enumeration.
std::string_view LanguageCode(Language language);
// The name in the language itself (UTF-8); empty for a value outside the enumeration.
std::string_view LanguageName(Language language);

// Reads a saved code or a locale name such as "fr", "fr_CA", "pt-BR" or "nb_NO.UTF-8".
// Empty when the text names none of the languages; never falls back to English.
std::optional<Language> ParseLanguage(std::string_view text);

}  // namespace OmbrixDravlin::Game
