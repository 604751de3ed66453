#include "fuzz/FuzzInput.h"

#include <algorithm>

namespace VRA::Fuzz {

FuzzInput::FuzzInput(const std::uint8_t* data, std::size_t size)
    : data_(data), size_(data == nullptr ? 0 : size)
{
}

std::uint8_t FuzzInput::takeByte()
{
    return empty() ? 0 : data_[position_++];
}

std::uint32_t FuzzInput::takeUInt32()
{
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= static_cast<std::uint32_t>(takeByte()) << shift;
    }
    return value;
}

std::uint64_t FuzzInput::takeUInt64()
{
    const std::uint64_t low = takeUInt32();
    return low | (static_cast<std::uint64_t>(takeUInt32()) << 32);
}

std::string FuzzInput::takeLine()
{
    const std::uint8_t* begin = data_ + position_;
    const std::uint8_t* end = data_ + size_;
    const std::uint8_t* feed = std::find(begin, end, static_cast<std::uint8_t>('\n'));
    std::string line(begin, feed);
    position_ = static_cast<std::size_t>(feed - data_) + (feed == end ? 0 : 1);
    return line;
}

std::string FuzzInput::takeRest()
{
    std::string rest(data_ + position_, data_ + size_);
    position_ = size_;
    return rest;
}

std::string FuzzInput::takeShortText()
{
    const std::size_t length = std::min<std::size_t>(takeByte(), remaining());
    std::string text(data_ + position_, data_ + position_ + length);
    position_ += length;
    return text;
}

}  // namespace VRA::Fuzz
