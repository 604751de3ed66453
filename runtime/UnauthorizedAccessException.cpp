#include "runtime/UnauthorizedAccessException.h"

#include <utility>

namespace System {

UnauthorizedAccessException::UnauthorizedAccessException()
    : SystemException("Attempted to perform an unauthorized operation.")
{
    setHResultProperty(HResult);
}

UnauthorizedAccessException::UnauthorizedAccessException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

UnauthorizedAccessException::UnauthorizedAccessException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

UnauthorizedAccessException::UnauthorizedAccessException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
