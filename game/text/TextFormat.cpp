#include "game/text/TextFormat.h"

namespace OmbrixDravlin::Game {

std::string Format(std::string_view format, std::initializer_list<std::string_view> args)
{
    std::string result;
    if (format.empty()) {
        return result;
    }
    result.reserve(format.size() + 16);
    const std::string_view* const argument = args.begin();
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}') {
            const char digit = format[i + 1];
            if (digit >= '0' && digit <= '9' && static_cast<std::size_t>(digit - '0') < args.size()) {
                result.append(argument[digit - '0']);
                i += 3;
                continue;
            }
        }
        result.push_back(format[i]);
        ++i;
    }
    return result;
}

}  // namespace OmbrixDravlin::Game
