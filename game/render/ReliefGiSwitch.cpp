#include "game/render/ReliefGiSwitch.h"

#include <cstdlib>

namespace OmbrixDravlin::Game {

bool ReliefGiOnFor(const char* value)
{
    return value == nullptr || value[0] != '0';
}

bool ReliefGiOn()
{
    static const bool on = ReliefGiOnFor(std::getenv("OMBRIX_RELIEF_GI"));
    return on;
}

} // namespace OmbrixDravlin::Game
