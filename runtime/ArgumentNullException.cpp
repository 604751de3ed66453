#include "runtime/ArgumentNullException.h"

#include <utility>

namespace System {

namespace {

constexpr const char* kArgumentNullDefaultMessage = "Value cannot be null.";

}  // namespace

ArgumentNullException::ArgumentNullException()
    : ArgumentException(kArgumentNullDefaultMessage)
{
    setHResultProperty(HResult);
}

ArgumentNullException::ArgumentNullException(const char* paramName)
    : ArgumentNullException(TextOrEmpty(paramName))
{
}

ArgumentNullException::ArgumentNullException(const std::string& paramName)
    : ArgumentException(kArgumentNullDefaultMessage, paramName)
{
    setHResultProperty(HResult);
}

ArgumentNullException::ArgumentNullException(const char* paramName, const char* message)
    : ArgumentNullException(TextOrEmpty(paramName), TextOrEmpty(message))
{
}

ArgumentNullException::ArgumentNullException(const std::string& paramName, const std::string& message)
    : ArgumentException(message, paramName)
{
    setHResultProperty(HResult);
}

ArgumentNullException::ArgumentNullException(const std::string& message, std::exception_ptr inner)
    : ArgumentException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

}  // namespace System
