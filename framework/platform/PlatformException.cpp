#include "framework/platform/PlatformException.h"

namespace VRA::Platform {

namespace {

std::string composeMessage(const std::string& operation, const std::string& detail)
{
    std::string message = "VRA::Platform: " + operation + " failed";
    if (!detail.empty()) {
        message += ": " + detail;
    }
    return message;
}

}  // namespace

PlatformException::PlatformException(const std::string& operation, const std::string& detail)
    : std::runtime_error(composeMessage(operation, detail)), operation_(operation), detail_(detail)
{
}

PlatformException::PlatformException(const std::string& operation)
    : PlatformException(operation, std::string())
{
}

PlatformException::PlatformException(const std::string& message, const std::string& operation, int)
    : std::runtime_error(message), operation_(operation)
{
}

const std::string& PlatformException::GetOperation() const
{
    return operation_;
}

const std::string& PlatformException::GetDetail() const
{
    return detail_;
}

}  // namespace VRA::Platform
