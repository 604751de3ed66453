#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System::IO {

class IOException : public System::SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80131620);

    IOException();
    explicit IOException(const char* message);
    explicit IOException(const std::string& message);
    IOException(const std::string& message, std::exception_ptr inner);
    IOException(const std::string& message, int hresult);
};

}  // namespace System::IO
