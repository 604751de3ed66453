#pragma once

#include "game/text/Language.h"
#include "game/text/TranslationTables.h"

#include <span>

namespace OmbrixDravlin::Game {

// A language's compiled-in table; empty for English, which shows its keys, and
// for a value outside the enumeration. Views the static rows, copies nothing.
std::span<const TranslationRow> Translations(Language language);

}  // namespace OmbrixDravlin::Game
