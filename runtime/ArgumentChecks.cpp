#include "runtime/ArgumentChecks.h"

#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"

namespace System::detail {

void RequireNonNegativeNumber(int value, const char* paramName)
{
    if (value < 0) {
        throw ArgumentOutOfRangeException(paramName, "Non-negative number required.");
    }
}

void RequireBlockArguments(const void* buffer, int offset, int count)
{
    if (buffer == nullptr) {
        throw ArgumentNullException("buffer");
    }
    RequireNonNegativeNumber(offset, "offset");
    RequireNonNegativeNumber(count, "count");
}

}  // namespace System::detail
