#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class OutOfMemoryException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x8007000E);

    OutOfMemoryException();
    explicit OutOfMemoryException(const char* message);
    explicit OutOfMemoryException(const std::string& message);
    OutOfMemoryException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
