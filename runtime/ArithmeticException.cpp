#include "runtime/ArithmeticException.h"

#include <utility>

namespace System {

ArithmeticException::ArithmeticException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

ArithmeticException::ArithmeticException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

ArithmeticException::ArithmeticException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
