#pragma once

#include "runtime/IOException.h"
#include <exception>
#include <string>

namespace System::IO {

class EndOfStreamException : public IOException {
public:
    static constexpr int HResult = static_cast<int>(0x80070026);

    EndOfStreamException();
    explicit EndOfStreamException(const char* message);
    explicit EndOfStreamException(const std::string& message);
    EndOfStreamException(const std::string& message, std::exception_ptr inner);
};

}  // namespace System::IO
