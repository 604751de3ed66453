#pragma once

namespace System::detail {

// ArgumentOutOfRangeException "Non-negative number required." for `paramName`.
void RequireNonNegativeNumber(int value, const char* paramName);

// The checks every block transfer of a stream makes, in order: buffer, offset, count.
void RequireBlockArguments(const void* buffer, int offset, int count);

}  // namespace System::detail
