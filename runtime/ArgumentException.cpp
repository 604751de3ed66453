#include "runtime/ArgumentException.h"

#include "runtime/AppContext.h"
#include "runtime/Utf8.h"

#include <cstdint>
#include <utility>

namespace System {

namespace {

std::string appendParamName(const std::string& message, const std::string& paramName)
{
    if (paramName.empty()) {
        return message;
    }
    bool netFrameworkStyle = false;
    if (AppContext::TryGetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", netFrameworkStyle)
        && netFrameworkStyle) {
        return message + "\nParameter name: " + paramName;
    }
    return message + " (Parameter '" + paramName + "')";
}

bool isUnicodeWhiteSpace(std::uint32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

bool isAllUnicodeWhiteSpace(const std::string& text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::uint32_t scalar = 0;
        if (!detail::DecodeUtf8Scalar(text, pos, scalar) || !isUnicodeWhiteSpace(scalar)) {
            return false;
        }
    }
    return true;
}

}  // namespace

ArgumentException::ArgumentException()
    : SystemException("Value does not fall within the expected range.")
{
    setHResultProperty(HResult);
}

ArgumentException::ArgumentException(const char* message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

ArgumentException::ArgumentException(const std::string& message)
    : SystemException(message)
{
    setHResultProperty(HResult);
}

ArgumentException::ArgumentException(const std::string& message, std::exception_ptr inner)
    : SystemException(message, std::move(inner))
{
    setHResultProperty(HResult);
}

ArgumentException::ArgumentException(const char* message, const char* paramName)
    : ArgumentException(TextOrEmpty(message), TextOrEmpty(paramName))
{
}

ArgumentException::ArgumentException(const std::string& message, const std::string& paramName)
    : SystemException(appendParamName(message, paramName)), paramName_(paramName)
{
    setHResultProperty(HResult);
}

ArgumentException::ArgumentException(
    const std::string& message, const std::string& paramName, std::exception_ptr inner)
    : SystemException(appendParamName(message, paramName), std::move(inner)), paramName_(paramName)
{
    setHResultProperty(HResult);
}

ArgumentException::ArgumentException(const std::string& message, const std::string& paramName, AlreadyComposedTag)
    : SystemException(message), paramName_(paramName)
{
    setHResultProperty(HResult);
}

const std::string& ArgumentException::getParamNameProperty() const
{
    return paramName_;
}

std::string ArgumentException::AppendParamNameSuffix(const std::string& message, const std::string& paramName)
{
    return appendParamName(message, paramName);
}

void ArgumentException::ThrowIfNullOrEmpty(const std::string& argument, const std::string& paramName)
{
    if (argument.empty()) {
        throw ArgumentException("The value cannot be null or empty.", paramName);
    }
}

void ArgumentException::ThrowIfNullOrWhiteSpace(const std::string& argument, const std::string& paramName)
{
    if (isAllUnicodeWhiteSpace(argument)) {
        throw ArgumentException(
            "The value cannot be null, empty, or consist only of white-space characters.", paramName);
    }
}

}  // namespace System
