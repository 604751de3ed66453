#include "runtime/NotFiniteNumberException.h"

namespace System {

NotFiniteNumberException::NotFiniteNumberException(const std::string& message)
    : ArithmeticException(message)
{
    setHResultProperty(HResult);
}

}  // namespace System
