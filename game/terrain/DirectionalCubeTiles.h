#pragma once

#include "engine/BoxFaceStyle.h"
#include "engine/UvRect.h"

#include <array>

namespace OmbrixDravlin::Game {

// Face styles of directional cubes: which faces are drawn and whether each
// shows the whole tile or a swatch of it. Faces are numbered as BoxFace.

// `second` is used only by types 108 and 109; `facing` 0..3 picks the front
// of the types whose front follows the block, any other value keeps the
// type's own front.
void ConfigureDirectionalCubeFaces(int type, const VraEngine::Graphics::UvRect& tile,
    const VraEngine::Graphics::UvRect& second, VraEngine::Graphics::BoxFaceStyles& faces, int facing);

bool IsClosedDirectionalCube(int type);
bool DirectionalCubeFaceClosed(int type, int face);

// The side face (0..3) that shows the picture of a type with a movable front,
// avoiding the faces set in `blocked` and preferring the most open one; -1
// for the other types.
int SingleTexturedSide(int type, int blocked, const std::array<int, 4>& openness);

} // namespace OmbrixDravlin::Game
