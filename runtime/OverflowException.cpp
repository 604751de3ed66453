#include "runtime/OverflowException.h"

#include <utility>

namespace System {

OverflowException::OverflowException()
    : ArithmeticException("Arithmetic operation resulted in an overflow.")
{
    setHResultProperty(HResult);
}

OverflowException::OverflowException(const char* message)
    : ArithmeticException(message)
{
    setHResultProperty(HResult);
}

OverflowException::OverflowException(const std::string& message)
    : ArithmeticException(message)
{
    setHResultProperty(HResult);
}

OverflowException::OverflowException(const std::string& message, std::exception_ptr inner)
    : ArithmeticException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
