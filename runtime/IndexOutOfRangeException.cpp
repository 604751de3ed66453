#include "runtime/IndexOutOfRangeException.h"

#include <utility>

namespace System {

IndexOutOfRangeException::IndexOutOfRangeException()
    : SystemException("Index was outside the bounds of the array.")
{
    setHResultProperty(HResult);
}

IndexOutOfRangeException::IndexOutOfRangeException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

IndexOutOfRangeException::IndexOutOfRangeException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

IndexOutOfRangeException::IndexOutOfRangeException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
