#pragma once

namespace System::detail {

// A tick is 100 ns: seven decimal digits below the second.
constexpr int kTickFractionDigits = 7;

// Offsets from UTC reach at most 14 hours either way.
constexpr int kMaxOffsetMinutes = 14 * 60;

}  // namespace System::detail
