#include "framework/platform/StorageDeviceNotConnectedException.h"

#include <utility>

namespace Microsoft::Xna::Framework::Storage {

namespace {

using System::Runtime::Serialization::SerializationInfo;

std::exception_ptr storedInner(const SerializationInfo& info)
{
    return info.HasValue("InnerException") ? info.GetValue<std::exception_ptr>("InnerException")
                                           : std::exception_ptr();
}

std::string storedMessage(const SerializationInfo& info)
{
    return info.HasValue("Message") ? info.GetValue<std::string>("Message") : std::string();
}

}  // namespace

// The inner exception is read before the message, so a bad inner value is
// reported first.
struct StorageDeviceNotConnectedException::StoredValues {
    std::exception_ptr inner;
    std::string message;

    explicit StoredValues(const SerializationInfo& info)
        : inner(storedInner(info))
        , message(storedMessage(info))
    {
    }
};

StorageDeviceNotConnectedException::StorageDeviceNotConnectedException() = default;

StorageDeviceNotConnectedException::StorageDeviceNotConnectedException(const std::string& message)
    : ExternalException(message)
{
}

StorageDeviceNotConnectedException::StorageDeviceNotConnectedException(
    const std::string& message, std::exception_ptr inner)
    : ExternalException(message, std::move(inner))
{
}

StorageDeviceNotConnectedException::StorageDeviceNotConnectedException(
    const SerializationInfo& info, const System::Runtime::Serialization::StreamingContext&)
    : StorageDeviceNotConnectedException(StoredValues(info))
{
}

StorageDeviceNotConnectedException::StorageDeviceNotConnectedException(const StoredValues& values)
    : ExternalException(values.message, values.inner)
{
}

void StorageDeviceNotConnectedException::GetObjectData(
    SerializationInfo& info, const System::Runtime::Serialization::StreamingContext&) const
{
    info.AddValue("Message", getMessageProperty());
    info.AddValue("InnerException", getInnerExceptionProperty());
}

}  // namespace Microsoft::Xna::Framework::Storage
