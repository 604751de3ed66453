#pragma once

#include "runtime/ArithmeticException.h"
#include <exception>
#include <string>

namespace System {

class DivideByZeroException : public ArithmeticException {
public:
    static constexpr int HResult = static_cast<int>(0x80020012);

    DivideByZeroException();
    explicit DivideByZeroException(const char* message);
    explicit DivideByZeroException(const std::string& message);
    DivideByZeroException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
