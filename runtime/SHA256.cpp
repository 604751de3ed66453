#include "runtime/SHA256.h"

#include "runtime/Sha256Compression.h"

#include <algorithm>
#include <cstring>

namespace System::Security::Cryptography {

namespace {

constexpr std::array<std::uint32_t, 8> initialHashValue = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

constexpr std::size_t blockSize = 64;
constexpr std::size_t lengthOffset = 56;

}  // namespace

// Ready at once: a digest taken before any Initialize is still SHA-256.
SHA256::SHA256()
    : HashAlgorithm(256)
{
    Initialize();
}

void SHA256::Initialize()
{
    chainingValue_ = initialHashValue;
    block_.fill(0);
    blockLength_ = 0;
    bitCount_ = 0;
}

// Whole blocks of the input are compressed where they lie; only a partial
// block is gathered in block_.
void SHA256::HashCore(const std::vector<std::uint8_t>& data, int offset, int count)
{
    CheckRange(data, offset, count);
    bitCount_ += 8 * static_cast<std::uint64_t>(count);
    const std::uint8_t* input = data.data() + offset;
    std::size_t remaining = static_cast<std::size_t>(count);

    if (blockLength_ > 0) {
        const std::size_t taken = std::min(blockSize - blockLength_, remaining);
        std::memcpy(block_.data() + blockLength_, input, taken);
        blockLength_ += taken;
        input += taken;
        remaining -= taken;
        if (blockLength_ < blockSize) {
            return;
        }
        processBlock(block_.data());
        blockLength_ = 0;
    }

    const std::size_t wholeBlocks = remaining / blockSize;
    if (wholeBlocks > 0) {
        detail::compressSha256Blocks(chainingValue_.data(), input, wholeBlocks);
        input += wholeBlocks * blockSize;
        remaining -= wholeBlocks * blockSize;
    }

    if (remaining > 0) {
        std::memcpy(block_.data(), input, remaining);
        blockLength_ = remaining;
    }
}

// Leaves the chaining value and bit count as they are: the next message needs
// Initialize first.
std::vector<std::uint8_t> SHA256::HashFinal()
{
    std::size_t length = blockLength_;
    block_[length++] = 0x80;
    if (length > lengthOffset) {
        std::fill(block_.begin() + static_cast<std::ptrdiff_t>(length), block_.end(), std::uint8_t{0});
        processBlock(block_.data());
        length = 0;
    }
    std::fill(block_.begin() + static_cast<std::ptrdiff_t>(length), block_.begin() + lengthOffset, std::uint8_t{0});
    for (int i = 0; i < 8; ++i) {
        block_[lengthOffset + i] = static_cast<std::uint8_t>(bitCount_ >> (56 - 8 * i));
    }
    processBlock(block_.data());
    blockLength_ = 0;

    std::vector<std::uint8_t> digest(32);
    for (std::size_t word = 0; word < 8; ++word) {
        for (std::size_t i = 0; i < 4; ++i) {
            digest[4 * word + i] = static_cast<std::uint8_t>(chainingValue_[word] >> (24 - 8 * i));
        }
    }
    return digest;
}

void SHA256::processBlock(const std::uint8_t* block)
{
    detail::compressSha256Blocks(chainingValue_.data(), block, 1);
}

}  // namespace System::Security::Cryptography
