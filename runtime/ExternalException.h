#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System::Runtime::InteropServices {

class ExternalException : public System::SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80004005);

    ExternalException();
    explicit ExternalException(const std::string& message);
    ExternalException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System::Runtime::InteropServices
