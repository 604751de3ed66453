#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class TimeoutException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80131505);

    TimeoutException();
    explicit TimeoutException(const char* message);
    explicit TimeoutException(const std::string& message);
    TimeoutException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
