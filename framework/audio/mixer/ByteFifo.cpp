#include "framework/audio/mixer/ByteFifo.h"

#include <algorithm>
#include <cstring>

namespace VRA::Audio::Mix {

void ByteFifo::Grow(std::size_t needed)
{
    std::size_t capacity = std::max<std::size_t>(ring_.size(), 4096);
    while (capacity < needed) {
        capacity *= 2;
    }
    if (capacity == ring_.size()) {
        return;
    }
    std::vector<std::byte> larger(capacity);
    const std::size_t taken = Pop(larger);
    ring_ = std::move(larger);
    head_ = 0;
    size_ = taken;
}

void ByteFifo::Push(std::span<const std::byte> bytes)
{
    Grow(size_ + bytes.size());
    const std::size_t tail = (head_ + size_) % ring_.size();
    const std::size_t first = std::min(bytes.size(), ring_.size() - tail);
    std::memcpy(ring_.data() + tail, bytes.data(), first);
    std::memcpy(ring_.data(), bytes.data() + first, bytes.size() - first);
    size_ += bytes.size();
}

std::size_t ByteFifo::Pop(std::span<std::byte> out)
{
    const std::size_t count = std::min(out.size(), size_);
    if (count == 0) {
        return 0;
    }
    const std::size_t first = std::min(count, ring_.size() - head_);
    std::memcpy(out.data(), ring_.data() + head_, first);
    std::memcpy(out.data() + first, ring_.data(), count - first);
    head_ = (head_ + count) % ring_.size();
    size_ -= count;
    return count;
}

void ByteFifo::Clear()
{
    head_ = 0;
    size_ = 0;
}

}  // namespace VRA::Audio::Mix
