#include "runtime/CryptographicException.h"

#include <utility>

namespace System::Security::Cryptography {

CryptographicException::CryptographicException(const std::string& message)
    : SystemException(message)
{
}

CryptographicException::CryptographicException(const char* message)
    : SystemException(message)
{
}

}  // namespace System::Security::Cryptography
