#include "runtime/CompositeFormat.h"

#include "runtime/FormatException.h"
#include "runtime/OutOfMemoryException.h"

#include <new>
#include <stdexcept>

namespace System::detail {

void throwCompositeFormatInvalid(unsigned long long offset, const char* reason)
{
    throw FormatException("Input string was not in a correct format. Failure to parse near offset "
        + std::to_string(offset) + ". " + reason);
}

void throwCompositeIndexOutOfRange()
{
    throw FormatException(
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
}

void appendAligned(std::string& result, const std::string& text, long long width, bool leftAligned)
{
    const auto length = static_cast<long long>(text.size());
    if (width <= length) {
        result += text;
        return;
    }
    const auto padding = static_cast<std::size_t>(width - length);
    try {
        if (leftAligned) {
            result += text;
            result.append(padding, ' ');
        } else {
            result.append(padding, ' ');
            result += text;
        }
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryException();
    } catch (const std::length_error&) {
        throw OutOfMemoryException();
    }
}

}  // namespace System::detail
