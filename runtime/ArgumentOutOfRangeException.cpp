#include "runtime/ArgumentOutOfRangeException.h"

#include <utility>

namespace System {

namespace {

constexpr const char* kArgumentOutOfRangeDefaultMessage = "Specified argument was out of the range of valid values.";

std::string messageWithActualValue(
    const std::string& paramName, const std::string& actualValue, const std::string& message)
{
    return ArgumentException::AppendParamNameSuffix(message, paramName) + "\nActual value was " + actualValue
        + ".";
}

}  // namespace

ArgumentOutOfRangeException::ArgumentOutOfRangeException()
    : ArgumentException(kArgumentOutOfRangeDefaultMessage)
{
    setHResultProperty(HResult);
}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const char* paramName)
    : ArgumentOutOfRangeException(std::string(paramName != nullptr ? paramName : ""))
{
}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& paramName)
    : ArgumentException(kArgumentOutOfRangeDefaultMessage, paramName)
{
    setHResultProperty(HResult);
}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
    : ArgumentException(message, paramName)
{
    setHResultProperty(HResult);
}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& message, std::exception_ptr inner)
    : ArgumentException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(
    const std::string& paramName, const std::string& actualValue, const std::string& message)
    : ArgumentException(messageWithActualValue(paramName, actualValue, message), paramName, AlreadyComposedTag{}),
      actualValue_(actualValue)
{
    setHResultProperty(HResult);
}

std::string ArgumentOutOfRangeException::getActualValueProperty() const
{
    return actualValue_;
}

}  // namespace System
