#pragma once

#include <cstdint>
#include <vector>

namespace System::Security::Cryptography {

// Base of message digests. One message at a time: Initialize, any number of
// HashCore calls, HashFinal; ComputeDigest does all of it for a whole buffer.
class HashAlgorithm {
public:
    HashAlgorithm(const HashAlgorithm&) = delete;
    HashAlgorithm& operator=(const HashAlgorithm&) = delete;

    // Takes in data[offset .. offset + count).
    virtual void HashCore(const std::vector<std::uint8_t>& data, int offset, int count) = 0;
    virtual std::vector<std::uint8_t> HashFinal() = 0;
    virtual ~HashAlgorithm() = default;
    virtual int getHashSizeProperty() const;
    // The digest of the last ComputeDigest; empty before the first.
    virtual std::vector<std::uint8_t> getHashProperty() const;
    virtual void Initialize() = 0;
    virtual void Dispose();

    // Leaves the object initialised for the next message.
    std::vector<std::uint8_t> ComputeDigest(const std::vector<std::uint8_t>& data);

protected:
    explicit HashAlgorithm(int hashSizeBits);

    static void CheckRange(const std::vector<std::uint8_t>& data, int offset, int count);

private:
    bool isDisposed_ = false;
    int hashSizeBits_;
    std::vector<std::uint8_t> lastHash_;
    int pendingState_ = 0;
};

}  // namespace System::Security::Cryptography
