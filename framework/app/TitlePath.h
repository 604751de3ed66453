#pragma once

#include <string>
#include <string_view>

namespace VRA::Internal {

// The existing file that UTF-8 text with either separator names, letter case
// repaired as ResolveExistingNativePath does. Text that is not UTF-8 comes
// back with its backslashes replaced and otherwise unchanged.
std::string ResolveExistingXnaPath(std::string_view text);

}  // namespace VRA::Internal
