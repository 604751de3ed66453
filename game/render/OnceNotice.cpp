#include "game/render/OnceNotice.h"

#include <cstdio>
#include <string>

namespace OmbrixDravlin::Game {

void OnceNotice::Write(std::string_view text)
{
    if (written_)
        return;
    written_ = true;
    const std::string line = "OmbrixDravlinVRA: " + std::string(text) + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

} // namespace OmbrixDravlin::Game
