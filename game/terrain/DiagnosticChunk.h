#pragma once

#include "framework/math/Color.h"
#include "framework/math/Vector3.h"

namespace OmbrixDravlin::Game {

// A debug box over one render chunk, coloured by how recently it was uploaded.
struct DiagnosticChunk {
    Microsoft::Xna::Framework::Vector3 center;
    Microsoft::Xna::Framework::Vector3 size;
    Microsoft::Xna::Framework::Color color;
};

} // namespace OmbrixDravlin::Game
