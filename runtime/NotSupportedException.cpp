#include "runtime/NotSupportedException.h"

#include <utility>

namespace System {

NotSupportedException::NotSupportedException()
    : SystemException("Specified method is not supported.")
{
    setHResultProperty(HResult);
}

NotSupportedException::NotSupportedException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

NotSupportedException::NotSupportedException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

NotSupportedException::NotSupportedException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
