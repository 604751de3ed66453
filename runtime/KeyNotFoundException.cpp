#include "runtime/KeyNotFoundException.h"

#include <utility>

namespace System::Collections::Generic {

KeyNotFoundException::KeyNotFoundException()
    : SystemException("The given key was not present in the dictionary.")
{
    setHResultProperty(HResult);
}

KeyNotFoundException::KeyNotFoundException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

}  // namespace System::Collections::Generic
