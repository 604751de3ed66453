#include "framework/graphics/RendererEnvironment.h"

#include "runtime/AsciiText.h"

#include <cstdlib>

namespace VRA::Internal::Graphics {

namespace {

std::string_view TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

bool isRendererListedIn(const char* variable, std::string_view name)
{
    const char* value = std::getenv(variable);
    if (value == nullptr) {
        return false;
    }
    std::string_view rest(value);
    while (true) {
        const auto comma = rest.find(',');
        const auto item = TrimSpaces(rest.substr(0, comma));
        if (!item.empty() && System::detail::EqualsIgnoringAsciiCase(item, name)) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace VRA::Internal::Graphics
