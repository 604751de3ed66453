#include "runtime/UriFormatException.h"

#include <utility>

namespace System {

UriFormatException::UriFormatException(const std::string& message)
    : FormatException(message)
{
}

}  // namespace System
