#include "runtime/InvalidTimeZoneException.h"

namespace System {

InvalidTimeZoneException::InvalidTimeZoneException(const std::string& message)
    : Exception(message)
{
}

}  // namespace System
