#include "framework/graphics/RendererEnvironment.h"

#include <cctype>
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

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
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
        if (!item.empty() && EqualsIgnoringCase(item, name)) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace VRA::Internal::Graphics
