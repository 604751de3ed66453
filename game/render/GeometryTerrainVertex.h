#pragma once

#include <string>

namespace OmbrixDravlin::Game {

// The geometry pass's vertex text for terrain meshes whose texture coordinate
// sits at the given attribute location (3 behind normal and colour, 2 behind
// the normal alone).
std::string GeometryTerrainVertex(int textureCoordinateLocation);

} // namespace OmbrixDravlin::Game
