#include "runtime/CultureNotFoundException.h"

namespace System::Globalization {

namespace {

std::string composeMessage(
    const std::string& paramName, const std::string& invalidCultureName, const std::string& message)
{
    return ArgumentException::AppendParamNameSuffix(message, paramName) + "\n" + invalidCultureName
        + " is an invalid culture identifier.";
}

}  // namespace

CultureNotFoundException::CultureNotFoundException(
    const std::string& paramName, const std::string& invalidCultureName, const std::string& message)
    : ArgumentException(composeMessage(paramName, invalidCultureName, message), paramName, AlreadyComposedTag{}),
      invalidCultureName_(invalidCultureName)
{
}

}  // namespace System::Globalization
