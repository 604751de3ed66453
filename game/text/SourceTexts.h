#pragma once

#include "game/text/TranslationTables.h"

#include <string_view>

namespace OmbrixDravlin::Game {

// The English texts that callers pass as keys, in table order: row i of every
// translation table has kSourceTexts[i] as its key.
extern const std::string_view kSourceTexts[kTranslationRowCount];

}  // namespace OmbrixDravlin::Game
