#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class NullReferenceException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80004003);

    NullReferenceException();
    explicit NullReferenceException(const char* message);
    explicit NullReferenceException(const std::string& message);
    NullReferenceException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
