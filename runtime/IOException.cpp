#include "runtime/IOException.h"

#include <utility>

namespace System::IO {

IOException::IOException()
    : SystemException("I/O error occurred.")
{
    setHResultProperty(HResult);
}

IOException::IOException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

IOException::IOException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

IOException::IOException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

IOException::IOException(const std::string& message, int hresult)
    : SystemException(message)
{
    setHResultProperty(hresult);
}

}  // namespace System::IO
