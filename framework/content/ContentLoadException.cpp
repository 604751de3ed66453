#include "framework/content/ContentLoadException.h"

#include <utility>

namespace Microsoft::Xna::Framework::Content {

namespace {

using System::Runtime::Serialization::SerializationInfo;

std::string StoredLoadMessage(const SerializationInfo& info)
{
    return info.HasValue("Message") ? info.GetValue<std::string>("Message") : std::string();
}

std::exception_ptr StoredLoadInner(const SerializationInfo& info)
{
    return info.HasValue("InnerException") ? info.GetValue<std::exception_ptr>("InnerException") : nullptr;
}

// The stored inner exception is read before the message.
System::Exception RebuiltLoadException(const SerializationInfo& info)
{
    std::exception_ptr inner = StoredLoadInner(info);
    return System::Exception(StoredLoadMessage(info), std::move(inner));
}

}  // namespace

ContentLoadException::ContentLoadException()
    : System::Exception("Exception of type 'Microsoft.Xna.Framework.Content.ContentLoadException' was thrown.")
{
}

ContentLoadException::ContentLoadException(const std::string& message)
    : System::Exception(message)
{
}

ContentLoadException::ContentLoadException(const std::string& message, std::exception_ptr inner)
    : System::Exception(message, std::move(inner))
{
}

ContentLoadException::ContentLoadException(
    const SerializationInfo& info, const System::Runtime::Serialization::StreamingContext&)
    : System::Exception(RebuiltLoadException(info))
{
}

void ContentLoadException::GetObjectData(
    SerializationInfo& info, const System::Runtime::Serialization::StreamingContext&) const
{
    info.AddValue("Message", std::string(what()));
    info.AddValue("InnerException", getInnerExceptionProperty());
}

}  // namespace Microsoft::Xna::Framework::Content
