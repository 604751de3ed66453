#include "game/render/ReliefTimingLine.h"

#include <sstream>

namespace OmbrixDravlin::Game {

std::string ReliefTimingLine(int chunksBuilt, int triangles, double milliseconds)
{
    std::ostringstream line;
    line << "OmbrixDravlinVRA: relief: " << chunksBuilt << " chunk(s), " << triangles << " triangles built in "
         << milliseconds << " ms.";
    return line.str();
}

} // namespace OmbrixDravlin::Game
