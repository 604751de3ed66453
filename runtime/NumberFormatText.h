#pragma once

#include "runtime/NumberFormatInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace System::detail {

// Rewrites finished invariant number text with a culture's symbols.
class NumberFormatText {
public:
    struct Replacement {
        std::string source;
        std::string replacement;
    };

    NumberFormatText() = delete;

    // Swaps separators, signs and the special-value symbols in one left-to-right pass, so
    // "," and "." can trade places; invariant symbols return the text unchanged.
    static std::string LocalizeFormatted(std::string_view text, const Globalization::NumberFormatInfo& info);

    // Appends the pair unless the source is empty, maps to itself, or is already listed.
    static void add(std::vector<Replacement>& table, std::string source, std::string replacement);
};

}  // namespace System::detail
