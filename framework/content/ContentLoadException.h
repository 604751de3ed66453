#pragma once

#include "runtime/Exception.h"
#include "runtime/SerializationInfo.h"
#include "runtime/StreamingContext.h"

#include <exception>
#include <string>

namespace Microsoft::Xna::Framework::Content {

// Every failed content load, alone or wrapping the failure behind it.
class ContentLoadException : public System::Exception {
public:
    ContentLoadException();
    explicit ContentLoadException(const std::string& message);
    ContentLoadException(const std::string& message, std::exception_ptr inner);
    ContentLoadException(const System::Runtime::Serialization::SerializationInfo& info,
        const System::Runtime::Serialization::StreamingContext& context);
    ~ContentLoadException() override = default;

    void GetObjectData(System::Runtime::Serialization::SerializationInfo& info,
        const System::Runtime::Serialization::StreamingContext& context) const;
};

}  // namespace Microsoft::Xna::Framework::Content
