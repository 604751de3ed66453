#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class InvalidOperationException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80131509);

    InvalidOperationException();
    explicit InvalidOperationException(const char* message);
    explicit InvalidOperationException(const std::string& message);
    InvalidOperationException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
