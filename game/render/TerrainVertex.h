#pragma once

#include <string>

namespace OmbrixDravlin::Game {

// The vertex text of the terrain (with colour) and relief (without) programs;
// the indirect-light variants also pass the colour on as vGi.
std::string TerrainVertex(bool withColour, bool withIndirect);

} // namespace OmbrixDravlin::Game
