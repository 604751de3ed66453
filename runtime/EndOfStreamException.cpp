#include "runtime/EndOfStreamException.h"

#include <utility>

namespace System::IO {

EndOfStreamException::EndOfStreamException()
    : IOException("Attempted to read past the end of the stream.")
{
    setHResultProperty(HResult);
}

EndOfStreamException::EndOfStreamException(const char* message)
    : IOException(message)
{
    setHResultProperty(HResult);
}

EndOfStreamException::EndOfStreamException(const std::string& message)
    : IOException(message)
{
    setHResultProperty(HResult);
}

EndOfStreamException::EndOfStreamException(const std::string& message, std::exception_ptr inner)
    : IOException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System::IO
