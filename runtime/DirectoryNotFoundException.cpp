#include "runtime/DirectoryNotFoundException.h"

#include <utility>

namespace System::IO {

DirectoryNotFoundException::DirectoryNotFoundException()
    : IOException("Unable to find the specified directory.")
{
    setHResultProperty(HResult);
}

DirectoryNotFoundException::DirectoryNotFoundException(const char* message)
    : IOException(message)
{
    setHResultProperty(HResult);
}

DirectoryNotFoundException::DirectoryNotFoundException(const std::string& message)
    : IOException(message)
{
    setHResultProperty(HResult);
}

DirectoryNotFoundException::DirectoryNotFoundException(const std::string& message, std::exception_ptr inner)
    : IOException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

DirectoryNotFoundException::DirectoryNotFoundException(const std::string& message, const std::string& directoryPath)
    : IOException(message), directoryPath_(directoryPath)
{
    setHResultProperty(HResult);
}

DirectoryNotFoundException::DirectoryNotFoundException(const std::string& message, const std::string& directoryPath, std::exception_ptr inner)
    : IOException(message, std::move(inner)), directoryPath_(directoryPath)
{
    setHResultProperty(HResult);
}

}  // namespace System::IO
