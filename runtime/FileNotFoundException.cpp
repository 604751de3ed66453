#include "runtime/FileNotFoundException.h"

#include <utility>

namespace System::IO {

FileNotFoundException::FileNotFoundException()
    : IOException("Unable to find the specified file.")
{
    setHResultProperty(HResult);
}

FileNotFoundException::FileNotFoundException(const char* message)
    : IOException(message)
{
    setHResultProperty(HResult);
}

FileNotFoundException::FileNotFoundException(const std::string& message)
    : IOException(message)
{
    setHResultProperty(HResult);
}

FileNotFoundException::FileNotFoundException(const std::string& message, std::exception_ptr inner)
    : IOException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

FileNotFoundException::FileNotFoundException(const std::string& message, const std::string& fileName)
    : IOException(message), fileName_(fileName)
{
    setHResultProperty(HResult);
}

FileNotFoundException::FileNotFoundException(const std::string& message, const std::string& fileName, std::exception_ptr inner)
    : IOException(message, std::move(inner)), fileName_(fileName)
{
    setHResultProperty(HResult);
}

}  // namespace System::IO
