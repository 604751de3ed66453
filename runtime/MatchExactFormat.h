#pragma once

#include "runtime/ExactDateTimeFields.h"
#include "runtime/ExactParseOptions.h"

#include <cstdint>
#include <string>

namespace System::detail {

// Which specifiers a format may use: y, M, d for dates; H, h, m, s, f, F, t
// for times. The offset specifiers z and K depend on the options instead.
enum class ExactTokenSet : std::int32_t {
    DateTokens = 0,
    TimeTokens = 1,
    AllTokens = 2,
};

// Matches `text` against one custom date-time `format`, recording what the
// specifiers read in `result`. True when the whole format matched and every
// byte of the text was used. Never throws of its own; names and literals
// compare as bytes, case-sensitively.
bool MatchExactFormat(const std::string& text, const std::string& format, ExactTokenSet tokens,
    ExactDateTimeFields& result, const ExactParseOptions& options);

}  // namespace System::detail
