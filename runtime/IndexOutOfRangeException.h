#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class IndexOutOfRangeException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80131508);

    IndexOutOfRangeException();
    explicit IndexOutOfRangeException(const char* message);
    explicit IndexOutOfRangeException(const std::string& message);
    IndexOutOfRangeException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
