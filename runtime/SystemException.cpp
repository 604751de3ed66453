#include "runtime/SystemException.h"

#include <utility>

namespace System {

SystemException::SystemException()
    : Exception("System error.")
{
    setHResultProperty(HResult);
}

SystemException::SystemException(const char* message)
    : Exception(message)
{
    setHResultProperty(HResult);
}

SystemException::SystemException(const std::string& message)
    : Exception(message)
{
    setHResultProperty(HResult);
}

SystemException::SystemException(const std::string& message, std::exception_ptr inner)
    : Exception(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
