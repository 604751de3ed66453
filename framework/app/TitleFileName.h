#pragma once

#include <string>
#include <string_view>

namespace VRA::Internal {

// The title file name with its separators turned into "/" and its "." and
// ".." components folded where they can be.
std::string CleanTitleFileName(std::string_view name);

// The cleaned name when it is a relative path that stays inside the title
// folder. Throws ArgumentNullException for an empty name and ArgumentException
// "The title file name must be a valid relative path." otherwise.
std::string RequireTitleFileName(std::string_view name);

}  // namespace VRA::Internal
