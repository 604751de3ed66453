#pragma once

#include "game/text/Language.h"

namespace OmbrixDravlin::Game {

// The process-wide language of every text shown; English until SetLanguage.
// Read and written on the main thread only.
Language CurrentLanguage();

// Takes effect at the next lookup. Throws std::out_of_range for a value outside
// the enumeration, so that no lookup indexes its tables with it.
void SetLanguage(Language language);

}  // namespace OmbrixDravlin::Game
