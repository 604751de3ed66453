#include "runtime/ArgumentNullException.h"

#include <utility>

namespace System {

namespace {

constexpr const char* defaultMessage = "Value cannot be null.";

const char* textOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

}  // namespace

ArgumentNullException::ArgumentNullException()
    : ArgumentException(defaultMessage)
{
    setHResultProperty(HResult);
}

ArgumentNullException::ArgumentNullException(const char* paramName)
    : ArgumentNullException(std::string(textOrEmpty(paramName)))
{
}

ArgumentNullException::ArgumentNullException(const std::string& paramName)
    : ArgumentException(defaultMessage, paramName)
{
    setHResultProperty(HResult);
}

ArgumentNullException::ArgumentNullException(const char* paramName, const char* message)
    : ArgumentNullException(std::string(textOrEmpty(paramName)), std::string(textOrEmpty(message)))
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
