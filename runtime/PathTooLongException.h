#pragma once

#include "runtime/IOException.h"
#include <exception>
#include <string>

namespace System::IO {

class PathTooLongException : public IOException {
public:
    static constexpr int HResult = static_cast<int>(0x800700CE);

    explicit PathTooLongException(const std::string& message);
};

}  // namespace System::IO
