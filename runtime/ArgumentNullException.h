#pragma once

#include "runtime/ArgumentException.h"

namespace System {

// The parameter name comes first in the two-text constructors.
class ArgumentNullException : public ArgumentException {
public:
    static constexpr int HResult = static_cast<int>(0x80004003);

    ArgumentNullException();
    explicit ArgumentNullException(const char* paramName);
    explicit ArgumentNullException(const std::string& paramName);
    ArgumentNullException(const char* paramName, const char* message);
    ArgumentNullException(const std::string& paramName, const std::string& message);
    ArgumentNullException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
