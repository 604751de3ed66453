// Language settings and locale names: an accepted text names its language by its
// first two bytes, and the canonical code of the result reads back as the same language.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "game/text/Language.h"

#include <string>

namespace {

using VRA::Fuzz::requireThat;
using namespace OmbrixDravlin::Game;

bool IsLetterByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::string text = input.takeRest();

    const std::optional<Language> parsed = ParseLanguage(text);
    if (!parsed) {
        return 0;
    }
    requireThat(IsKnownLanguage(*parsed));
    requireThat(text.size() >= 2 && (text.size() == 2 || !IsLetterByte(text[2])));
    requireThat(ParseLanguage(std::string_view(text).substr(0, 2)) == parsed);
    requireThat(ParseLanguage(LanguageCode(*parsed)) == parsed);
    requireThat(!LanguageName(*parsed).empty());
    return 0;
}
