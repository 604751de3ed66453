#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class ArithmeticException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80070216);

    explicit ArithmeticException(const std::string& message);
    explicit ArithmeticException(const char* message);
    ArithmeticException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
