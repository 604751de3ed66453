#include "runtime/DivideByZeroException.h"

#include <utility>

namespace System {

DivideByZeroException::DivideByZeroException()
    : ArithmeticException("Attempted to divide by zero.")
{
    setHResultProperty(HResult);
}

DivideByZeroException::DivideByZeroException(const char* message)
    : ArithmeticException(message)
{
    setHResultProperty(HResult);
}

DivideByZeroException::DivideByZeroException(const std::string& message)
    : ArithmeticException(message)
{
    setHResultProperty(HResult);
}

DivideByZeroException::DivideByZeroException(const std::string& message, std::exception_ptr inner)
    : ArithmeticException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
