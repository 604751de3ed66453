#include "runtime/HashAlgorithm.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/CryptographicUnexpectedOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <utility>

namespace System::Security::Cryptography {

HashAlgorithm::HashAlgorithm(int hashSizeBits)
    : hashSizeBits_(hashSizeBits)
{
}

int HashAlgorithm::getHashSizeProperty() const
{
    return hashSizeBits_;
}

std::vector<std::uint8_t> HashAlgorithm::getHashProperty() const
{
    ObjectDisposedException::ThrowIf(isDisposed_, "HashAlgorithm");
    if (pendingState_ != 0) {
        throw CryptographicUnexpectedOperationException("Hash must be finalized before the hash value is retrieved.");
    }
    return lastHash_;
}

void HashAlgorithm::Dispose()
{
    isDisposed_ = true;
}

std::vector<std::uint8_t> HashAlgorithm::ComputeDigest(const std::vector<std::uint8_t>& data)
{
    ObjectDisposedException::ThrowIf(isDisposed_, "HashAlgorithm");
    HashCore(data, 0, static_cast<int>(data.size()));
    lastHash_ = HashFinal();
    std::vector<std::uint8_t> digest = lastHash_;
    Initialize();
    return digest;
}

void HashAlgorithm::CheckRange(const std::vector<std::uint8_t>& data, int offset, int count)
{
    ArgumentOutOfRangeException::ThrowIfNegative(offset, "offset");
    ArgumentOutOfRangeException::ThrowIfNegative(count, "count");
    if (static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > data.size()) {
        throw ArgumentException("Offset and length were out of bounds for the array or count is greater than the "
                                "number of elements from index to the end of the source collection.");
    }
}

}  // namespace System::Security::Cryptography
