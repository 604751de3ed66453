#pragma once

#include <optional>
#include <string>

namespace System::detail {

// The variable's value; an unset and an empty variable are both absent.
std::optional<std::string> NonEmptyEnvironmentVariable(const char* name);

}  // namespace System::detail
