#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace VRA::Fuzz {

// Hands out a fuzzer's input piece by piece. Once the bytes run out every
// request gets zero or an empty text, so a target never reads past the end.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size);

    bool empty() const { return position_ == size_; }
    std::size_t remaining() const { return size_ - position_; }

    std::uint8_t takeByte();
    // Little-endian, from as many bytes as are left.
    std::uint32_t takeUInt32();
    std::uint64_t takeUInt64();
    // The text up to the next line feed, which is consumed, or the rest.
    std::string takeLine();
    std::string takeRest();
    // A length byte, then at most that many bytes.
    std::string takeShortText();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace VRA::Fuzz
