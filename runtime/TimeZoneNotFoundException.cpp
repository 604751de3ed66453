#include "runtime/TimeZoneNotFoundException.h"

namespace System {

TimeZoneNotFoundException::TimeZoneNotFoundException(const std::string& message)
    : Exception(message)
{
}

}  // namespace System
