#pragma once

#include <optional>
#include <string>

namespace VRA::Internal {

// The title folder as published by TitleLocation, for readers anywhere in
// the framework. Absent until published; an empty text is a published value.
void SetTitlePath(std::string path);
std::optional<std::string> TryGetTitlePath();

}  // namespace VRA::Internal
