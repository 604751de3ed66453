#pragma once

#include "game/text/Language.h"

#include <cstddef>
#include <string_view>

namespace OmbrixDravlin::Game {

// The form of a plural text that a count other than 1 takes in a language:
// 0 for the "few" form, 1 for "many", 2 for the Russian and Ukrainian form of
// counts that end in 1. Languages without forms always give 0.
std::size_t PluralFormIndex(Language language, long long count);

// Form `index` of a text whose forms are separated by '|' (at most three; text
// after a third bar is dropped). An index beyond the last form gives the last form.
std::string_view PluralFormOf(std::string_view text, std::size_t index);

}  // namespace OmbrixDravlin::Game
