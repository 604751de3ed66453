// Lines of a relief folder's index.txt: an entry always starts with "icon" and
// names a file without blanks; a file name accepted as inside the folder never
// resolves outside it.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "game/terrain/ReliefIndexLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

using VRA::Fuzz::requireThat;

namespace {

// The table opens names with either separator as '/'.
bool ResolvesInside(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::filesystem::path base("/relief-folder");
    const std::filesystem::path relative = (base / name).lexically_normal().lexically_relative(base);
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using OmbrixDravlin::Game::IsReliefFileNameInsideFolder;
    using OmbrixDravlin::Game::ReliefIndexLine;
    VRA::Fuzz::FuzzInput input(data, size);
    while (!input.empty()) {
        const std::string line = input.takeLine();
        if (const auto entry = ReliefIndexLine::Parse(line)) {
            requireThat(line.find("icon") != std::string::npos);
            requireThat(!entry->file.empty() && entry->file.find_first_of(" \t\r\n\v\f") == std::string::npos);
            if (IsReliefFileNameInsideFolder(entry->file)) {
                requireThat(ResolvesInside(entry->file));
            }
        }
        if (IsReliefFileNameInsideFolder(line)) {
            requireThat(ResolvesInside(line));
        }
    }
    return 0;
}
