#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class InvalidCastException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80004002);

    InvalidCastException();
    explicit InvalidCastException(const char* message);
    explicit InvalidCastException(const std::string& message);
    InvalidCastException(const std::string& message, std::exception_ptr inner);
    InvalidCastException(const std::string& message, int hresult);
};

}  // namespace System
