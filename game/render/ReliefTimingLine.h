#pragma once

#include <string>

namespace OmbrixDravlin::Game {

// The line written after a frame's relief update when relief timing is asked for.
std::string ReliefTimingLine(int chunksBuilt, int triangles, double milliseconds);

} // namespace OmbrixDravlin::Game
