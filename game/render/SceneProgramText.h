#pragma once

#include <string>

namespace OmbrixDravlin::Game {

// The two GLSL texts of one program, without the dialect's preamble.
struct SceneProgramText {
    std::string vertex;
    std::string fragment;
};

} // namespace OmbrixDravlin::Game
