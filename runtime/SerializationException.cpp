#include "runtime/SerializationException.h"

#include <utility>

namespace System::Runtime::Serialization {

SerializationException::SerializationException(const std::string& message)
    : Exception(message)
{
}

}  // namespace System::Runtime::Serialization
