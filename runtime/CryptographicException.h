#pragma once

#include "runtime/SystemException.h"
#include <exception>
#include <string>

namespace System::Security::Cryptography {

class CryptographicException : public System::SystemException {
public:
    explicit CryptographicException(const std::string& message);
    explicit CryptographicException(const char* message);
};

}  // namespace System::Security::Cryptography
