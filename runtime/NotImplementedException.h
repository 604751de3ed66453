#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System {

class NotImplementedException : public SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80004001);

    NotImplementedException();
    explicit NotImplementedException(const char* message);
    explicit NotImplementedException(const std::string& message);
    NotImplementedException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System
