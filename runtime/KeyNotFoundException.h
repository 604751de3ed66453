#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System::Collections::Generic {

class KeyNotFoundException : public System::SystemException {
public:
    static constexpr int HResult = static_cast<int>(0x80131577);

    KeyNotFoundException();
    explicit KeyNotFoundException(const std::string& message);
};

}  // namespace System::Collections::Generic
