#include "game/text/CurrentLanguage.h"

#include <stdexcept>
#include <string>

namespace OmbrixDravlin::Game {

namespace {

Language currentLanguage = Language::English;

}  // namespace

Language CurrentLanguage()
{
    return currentLanguage;
}

void SetLanguage(Language language)
{
    if (!IsKnownLanguage(language)) {
        throw std::out_of_range("SetLanguage: no language has the value " +
                                std::to_string(static_cast<std::int32_t>(language)));
    }
    currentLanguage = language;
}

}  // namespace OmbrixDravlin::Game
