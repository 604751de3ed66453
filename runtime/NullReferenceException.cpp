#include "runtime/NullReferenceException.h"

#include <utility>

namespace System {

NullReferenceException::NullReferenceException()
    : SystemException("Object reference not set to an instance of an object.")
{
    setHResultProperty(HResult);
}

NullReferenceException::NullReferenceException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

NullReferenceException::NullReferenceException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

NullReferenceException::NullReferenceException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
