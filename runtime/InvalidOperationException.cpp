#include "runtime/InvalidOperationException.h"

#include <utility>

namespace System {

InvalidOperationException::InvalidOperationException()
    : SystemException("Operation is not valid due to the current state of the object.")
{
    setHResultProperty(HResult);
}

InvalidOperationException::InvalidOperationException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

InvalidOperationException::InvalidOperationException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

InvalidOperationException::InvalidOperationException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
