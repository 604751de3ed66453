#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OmbrixDravlin::Game {

// One line of a relief folder's index.txt: "icon <icon> <file> [<tile>]",
// words separated by white space, anything after them ignored.
struct ReliefIndexLine {
    std::uint16_t icon = 0;
    std::string file;
    std::optional<std::uint16_t> textureIcon; // absent, or not a number in 0..65535

    // Nothing for comments, blank lines and malformed entries.
    static std::optional<ReliefIndexLine> Parse(std::string_view line);
};

// A name the index may use: relative, and never climbing out of the folder.
bool IsReliefFileNameInsideFolder(std::string_view name);

} // namespace OmbrixDravlin::Game
