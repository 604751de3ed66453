#include "runtime/PathTooLongException.h"

#include <utility>

namespace System::IO {

PathTooLongException::PathTooLongException(const std::string& message)
    : IOException(message)
{
    setHResultProperty(HResult);
}

}  // namespace System::IO
