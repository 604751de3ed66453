#pragma once

#include "runtime/CryptographicException.h"
#include <exception>
#include <string>

namespace System::Security::Cryptography {

class CryptographicUnexpectedOperationException : public CryptographicException {
public:
    explicit CryptographicUnexpectedOperationException(const std::string& message);
};

}  // namespace System::Security::Cryptography
