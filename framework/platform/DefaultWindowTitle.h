#pragma once

#include <string>
#include <string_view>

namespace VRA::Internal {

// The assembly title, else the running executable's name without its
// extension, else "Game".
std::string GetDefaultWindowTitle();

// The title derived from an executable path: its last component without the
// extension (a leading dot is kept); "Game" when nothing is left.
std::string WindowTitleFromExecutablePath(std::string_view path);

}  // namespace VRA::Internal
