#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace VRA::Audio::Mix {

// A ring of bytes that grows on Push and never shrinks until Clear.
class ByteFifo {
public:
    void Push(std::span<const std::byte> bytes);
    // Takes up to out.size() bytes from the front; returns how many.
    std::size_t Pop(std::span<std::byte> out);
    std::size_t Size() const { return size_; }
    void Clear();

private:
    void Grow(std::size_t needed);

    std::vector<std::byte> ring_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace VRA::Audio::Mix
