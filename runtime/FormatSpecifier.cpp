#include "runtime/FormatSpecifier.h"

#include "runtime/FormatException.h"

namespace System::detail {

void throwInvalidFormatSpecifier()
{
    throw FormatException("Format specifier was invalid.");
}

}  // namespace System::detail
