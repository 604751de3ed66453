#pragma once

#include <filesystem>
#include <string>

namespace VRA::Internal {

// The content folder for a root directory: the root joined to the title base
// and normalised when that names an existing folder, else the root unchanged.
std::string ResolveContentRoot(const std::string& rootDirectory, const std::string& titleBase);

// Whether a path is anchored outside the working folder: a drive or share,
// or (where paths have no root names) a leading separator.
bool IsAnchoredPath(const std::filesystem::path& path);

}  // namespace VRA::Internal
