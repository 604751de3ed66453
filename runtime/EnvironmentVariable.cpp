#include "runtime/EnvironmentVariable.h"

#include <cstdlib>

namespace System::detail {

std::optional<std::string> NonEmptyEnvironmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace System::detail
