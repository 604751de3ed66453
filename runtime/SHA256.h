#pragma once

#include "runtime/HashAlgorithm.h"

#include <array>
#include <cstdint>
#include <vector>

namespace System::Security::Cryptography {

// SHA-256 (FIPS 180-4). Constructed ready for the first message.
class SHA256 : public HashAlgorithm {
public:
    SHA256();

    void HashCore(const std::vector<std::uint8_t>& data, int offset, int count) override;
    std::vector<std::uint8_t> HashFinal() override;
    void Initialize() override;

private:
    void processBlock(const std::uint8_t* block);

    std::array<std::uint32_t, 8> chainingValue_{};
    std::array<std::uint8_t, 64> block_{};
    std::uint64_t blockLength_ = 0;
    std::uint64_t bitCount_ = 0;
};

}  // namespace System::Security::Cryptography
