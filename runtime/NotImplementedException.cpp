#include "runtime/NotImplementedException.h"

#include <utility>

namespace System {

NotImplementedException::NotImplementedException()
    : SystemException("The method or operation is not implemented.")
{
    setHResultProperty(HResult);
}

NotImplementedException::NotImplementedException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

NotImplementedException::NotImplementedException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

NotImplementedException::NotImplementedException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
