#pragma once

namespace OmbrixDravlin::Game {

// Faces 0..5 are +Z, -Z, +X, -X, +Y, -Y.
constexpr int OppositeFace(int face)
{
    return face ^ 1;
}

} // namespace OmbrixDravlin::Game
