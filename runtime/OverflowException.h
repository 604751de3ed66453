#pragma once

#include "runtime/ArithmeticException.h"
#include <exception>
#include <string>

namespace System {

class OverflowException : public ArithmeticException {
public:
    static constexpr int HResult = static_cast<int>(0x80131516);

    OverflowException();
    explicit OverflowException(const char* message);
    explicit OverflowException(const std::string& message);
    OverflowException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
