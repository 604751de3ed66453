#include "runtime/FormatException.h"

#include <utility>

namespace System {

FormatException::FormatException()
    : SystemException("One of the identified items was in an invalid format.")
{
    setHResultProperty(HResult);
}

FormatException::FormatException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

FormatException::FormatException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

FormatException::FormatException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
