#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class UnauthorizedAccessException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80070005);

    UnauthorizedAccessException();
    explicit UnauthorizedAccessException(const char* message);
    explicit UnauthorizedAccessException(const std::string& message);
    UnauthorizedAccessException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
