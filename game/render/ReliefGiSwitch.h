#pragma once

namespace OmbrixDravlin::Game {

// OMBRIX_RELIEF_GI beginning with "0" switches the relief chunks' indirect
// light off; unset, empty or anything else leaves it on.
bool ReliefGiOnFor(const char* value);

// The environment's answer, read on the first call and kept for the whole run.
bool ReliefGiOn();

} // namespace OmbrixDravlin::Game
