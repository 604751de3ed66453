#include "game/text/Language.h"

namespace OmbrixDravlin::Game {

const std::array<LanguageInfo, kLanguageCount> kInfo = {{
    {"en", "English"},
    {"fr", "Fran\u00e7ais"},
    {"de", "Deutsch"},
    {"cs", "\u010ce\u0161tina"},
    {"sk", "Sloven\u010dina"},
    {"es", "Espa\u00f1ol"},
    {"it", "Italiano"},
    {"pl", "Polski"},
    {"pt", "Portugu\u00eas"},
    {"nl", "Nederlands"},
    {"hu", "Magyar"},
    {"ro", "Rom\u00e2n\u0103"},
    {"sv", "Svenska"},
    {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
    {"uk", "\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430"},
    {"fi", "Suomi"},
    {"da", "Dansk"},
    {"nb", "Norsk"},
    {"tr", "T\u00fcrk\u00e7e"},
    {"el", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"},
}};

namespace {

// The C locale's letter test and lowering, independent of the process locale.
bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view LanguageCode(Language language)
{
    return IsKnownLanguage(language) ? kInfo[static_cast<std::size_t>(language)].code : std::string_view();
}

std::string_view LanguageName(Language language)
{
    return IsKnownLanguage(language) ? kInfo[static_cast<std::size_t>(language)].nativeName
                                     : std::string_view();
}

std::optional<Language> ParseLanguage(std::string_view text)
{
    // "fra" or "french" would otherwise read as French through their first two letters.
    if (text.size() < 2 || (text.size() > 2 && IsAsciiLetter(text[2]))) {
        return std::nullopt;
    }
    const char lowered[2] = {LowerAscii(text[0]), LowerAscii(text[1])};
    const std::string_view code(lowered, 2);
    // Norwegian locales name the written standard rather than the language.
    if (code == "no" || code == "nn") {
        return Language::Norwegian;
    }
    for (const Language language : kLanguages) {
        const std::string_view candidate = kInfo[static_cast<std::size_t>(language)].code;
        if (candidate.size() == 2 && candidate == code) {
            return language;
        }
    }
    return std::nullopt;
}

}  // namespace OmbrixDravlin::Game
