#include "runtime/ExternalException.h"

#include <utility>

namespace System::Runtime::InteropServices {

ExternalException::ExternalException()
    : SystemException("External component has thrown an exception.")
{
    setHResultProperty(HResult);
}

ExternalException::ExternalException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

ExternalException::ExternalException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System::Runtime::InteropServices
