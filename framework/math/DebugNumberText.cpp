#include "framework/math/DebugNumberText.h"

#include <locale>
#include <sstream>

namespace VRA::Internal::Math {

std::string FormatDebugSingles(std::initializer_list<float> components)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    const char* separator = "";
    for (const float c : components) {
        text << separator << c;
        separator = " ";
    }
    return text.str();
}

}  // namespace VRA::Internal::Math
