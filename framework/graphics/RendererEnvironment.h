#pragma once

#include <string_view>

namespace VRA::Internal::Graphics {

// True when the environment variable holds `name` as one of its
// comma-separated items; items are trimmed of spaces, letter case is ignored.
bool isRendererListedIn(const char* variable, std::string_view name);

}  // namespace VRA::Internal::Graphics
