#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class FormatException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80131537);

    FormatException();
    explicit FormatException(const char* message);
    explicit FormatException(const std::string& message);
    FormatException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
