#pragma once

#include "runtime/Exception.h"

namespace System {

class SystemException : public Exception {
public:
    static constexpr int HResult = static_cast<int>(0x80131501);

    SystemException();
    explicit SystemException(const char* message);
    explicit SystemException(const std::string& message);
    SystemException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
