#pragma once

#include "runtime/ExternalException.h"
#include "runtime/SerializationInfo.h"
#include "runtime/StreamingContext.h"

#include <exception>
#include <string>

namespace Microsoft::Xna::Framework::Storage {

// The save volume cannot be reached, or its root cannot be made.
class StorageDeviceNotConnectedException : public System::Runtime::InteropServices::ExternalException {
public:
    StorageDeviceNotConnectedException();
    explicit StorageDeviceNotConnectedException(const std::string& message);
    StorageDeviceNotConnectedException(const std::string& message, std::exception_ptr inner);
    StorageDeviceNotConnectedException(const System::Runtime::Serialization::SerializationInfo& info,
        const System::Runtime::Serialization::StreamingContext& context);

    // Adds "Message" and then "InnerException".
    void GetObjectData(System::Runtime::Serialization::SerializationInfo& info,
        const System::Runtime::Serialization::StreamingContext& context) const;

private:
    struct StoredValues;
    explicit StorageDeviceNotConnectedException(const StoredValues& values);
};

}  // namespace Microsoft::Xna::Framework::Storage
