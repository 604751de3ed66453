#include "runtime/TimeoutException.h"

#include <utility>

namespace System {

TimeoutException::TimeoutException()
    : SystemException("The operation has timed out.")
{
    setHResultProperty(HResult);
}

TimeoutException::TimeoutException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

TimeoutException::TimeoutException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

TimeoutException::TimeoutException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
