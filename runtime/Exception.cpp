#include "runtime/Exception.h"

#include <utility>

namespace System {

Exception::Exception()
    : message_("Exception of type 'System.Exception' was thrown.")
{
}

Exception::Exception(const char* message)
    : message_(message != nullptr ? message : "")
{
}

Exception::Exception(const std::string& message)
    : message_(message)
{
}

Exception::Exception(const std::string& message, std::exception_ptr inner)
    : message_(message), inner_(std::move(inner))
{
}

const char* Exception::what() const noexcept
{
    return message_.c_str();
}

const std::string& Exception::getMessageProperty() const
{
    return message_;
}

const std::string& Exception::getHelpLinkProperty() const
{
    return helpLink_;
}

void Exception::setHelpLinkProperty(const std::string& helpLink)
{
    helpLink_ = helpLink;
}

const std::string& Exception::getSourceProperty() const
{
    return source_;
}

void Exception::setSourceProperty(const std::string& source)
{
    source_ = source;
}

const std::string& Exception::getStackTraceProperty() const
{
    static const std::string empty;
    return empty;
}

}  // namespace System
