#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VRA::Internal::Xnb {

// A type name as a content pipeline writes it, parsed; assembly
// qualifications are dropped, generic arguments and array ranks kept.
struct XnbTypeName {
    std::string name;
    std::vector<XnbTypeName> genericArguments;
    std::string arraySuffix;

    // "Name`1[[Arg]][]": the key readers are registered under.
    std::string ToCanonicalString() const;
};

namespace Detail {

// Parses from `position` and leaves it after the last character used;
// std::invalid_argument for a malformed name.
XnbTypeName ParseOne(std::string_view text, unsigned long long& position, int depth, int maxDepth);

}  // namespace Detail

}  // namespace VRA::Internal::Xnb
