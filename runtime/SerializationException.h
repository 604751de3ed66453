#pragma once

#include "runtime/Exception.h"
#include <exception>
#include <string>

namespace System::Runtime::Serialization {

class SerializationException : public System::Exception {
public:
    explicit SerializationException(const std::string& message);
};

}  // namespace System::Runtime::Serialization
