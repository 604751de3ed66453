#include "runtime/OutOfMemoryException.h"

#include <utility>

namespace System {

OutOfMemoryException::OutOfMemoryException()
    : SystemException("Insufficient memory to continue the execution of the program.")
{
    setHResultProperty(HResult);
}

OutOfMemoryException::OutOfMemoryException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

OutOfMemoryException::OutOfMemoryException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

OutOfMemoryException::OutOfMemoryException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
