#pragma once

namespace System::Runtime::Serialization {

// Passed along with SerializationInfo; nothing reads it.
struct StreamingContext {};

}  // namespace System::Runtime::Serialization
