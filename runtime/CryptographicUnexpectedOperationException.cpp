#include "runtime/CryptographicUnexpectedOperationException.h"

#include <utility>

namespace System::Security::Cryptography {

CryptographicUnexpectedOperationException::CryptographicUnexpectedOperationException(const std::string& message)
    : CryptographicException(message)
{
}

}  // namespace System::Security::Cryptography
