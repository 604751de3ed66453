#include "runtime/InvalidCastException.h"

#include <utility>

namespace System {

InvalidCastException::InvalidCastException()
    : SystemException("Specified cast is not valid.")
{
    setHResultProperty(HResult);
}

InvalidCastException::InvalidCastException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

InvalidCastException::InvalidCastException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

InvalidCastException::InvalidCastException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

InvalidCastException::InvalidCastException(const std::string& message, int hresult)
    : SystemException(message)
{
    setHResultProperty(hresult);
}

}  // namespace System
