#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class NotSupportedException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80131515);

    NotSupportedException();
    explicit NotSupportedException(const char* message);
    explicit NotSupportedException(const std::string& message);
    NotSupportedException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
