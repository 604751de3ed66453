#include "runtime/MemoryStream.h"

#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/IOException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace System::IO {

namespace {

constexpr const char* nonNegativeMessage = "Non-negative number required.";

void checkNonNegative(int value, const char* paramName)
{
    if (value < 0) {
        throw ArgumentOutOfRangeException(paramName, nonNegativeMessage);
    }
}

void checkBlockArguments(const void* buffer, int offset, int count)
{
    if (buffer == nullptr) {
        throw ArgumentNullException("buffer");
    }
    checkNonNegative(offset, "offset");
    checkNonNegative(count, "count");
}

}  // namespace

MemoryStream::MemoryStream() = default;

MemoryStream::MemoryStream(const std::uint8_t* buffer, int size, bool writable)
    : writable_(writable)
{
    if (buffer == nullptr && size != 0) {
        throw ArgumentNullException("buffer");
    }
    checkNonNegative(size, "size");
    if (size > 0) {
        bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(size));
        std::memcpy(bytes_.get(), buffer, static_cast<std::size_t>(size));
    }
    length_ = size;
    capacity_ = size;
}

int MemoryStream::Read(std::uint8_t* buffer, int offset, int count)
{
    ensureNotClosed();
    checkBlockArguments(buffer, offset, count);
    const int available = length_ - std::min(position_, length_);
    const int copied = std::min(count, available);
    if (copied <= 0) {
        return 0;
    }
    if (copied == 1) {
        buffer[offset] = bytes_[static_cast<std::size_t>(position_)];
    } else {
        std::memcpy(buffer + offset, bytes_.get() + position_, static_cast<std::size_t>(copied));
    }
    position_ += copied;
    return copied;
}

void MemoryStream::Close()
{
    open_ = false;
}

int MemoryStream::getLengthProperty() const
{
    ensureNotClosed();
    return length_;
}

void MemoryStream::Write(const std::uint8_t* buffer, int offset, int count)
{
    ensureNotClosed();
    ensureWritable();
    checkBlockArguments(buffer, offset, count);
    if (count == 0) {
        return;
    }
    const auto end = static_cast<int>(checkedEnd(count));
    if (end > length_) {
        lengthen(end, position_);
    }
    std::memcpy(bytes_.get() + position_, buffer + offset, static_cast<std::size_t>(count));
    position_ = end;
}

void MemoryStream::WriteByte(std::uint8_t value)
{
    ensureNotClosed();
    ensureWritable();
    const auto end = static_cast<int>(checkedEnd(1));
    if (end > length_) {
        lengthen(end, position_);
    }
    bytes_[static_cast<std::size_t>(position_)] = value;
    position_ = end;
}

bool MemoryStream::getCanWriteProperty() const
{
    return writable_;
}

bool MemoryStream::getCanReadProperty() const
{
    return open_;
}

int MemoryStream::getPositionProperty() const
{
    ensureNotClosed();
    return position_;
}

void MemoryStream::setPositionProperty(int value)
{
    ensureNotClosed();
    checkNonNegative(value, "value");
    position_ = value;
}

bool MemoryStream::getCanSeekProperty() const
{
    return open_;
}

void MemoryStream::SetLength(int value)
{
    ensureNotClosed();
    checkNonNegative(value, "value");
    ensureWritable();
    if (value > length_) {
        lengthen(value, value);
    } else {
        length_ = value;
    }
    position_ = std::min(position_, length_);
}

void MemoryStream::Flush()
{
}

void MemoryStream::ensureNotClosed() const
{
    if (!open_) {
        throw ObjectDisposedException("Cannot access a closed Stream.");
    }
}

int MemoryStream::getCapacityProperty() const
{
    return capacity_;
}

std::vector<std::uint8_t> MemoryStream::CopyBytes() const
{
    return std::vector<std::uint8_t>(bytes_.get(), bytes_.get() + length_);
}

void MemoryStream::ensureWritable() const
{
    if (!writable_) {
        throw NotSupportedException("Stream does not support writing.");
    }
}

void MemoryStream::lengthen(int newLength, int zeroEnd)
{
    reserveFor(newLength);
    // Storage past the length may hold bytes a shortening left behind.
    const int zeroStop = std::min(std::max(zeroEnd, length_), newLength);
    std::memset(bytes_.get() + length_, 0, static_cast<std::size_t>(zeroStop - length_));
    length_ = newLength;
}

void MemoryStream::reserveFor(int newLength)
{
    if (newLength <= capacity_) {
        return;
    }
    const std::int64_t grown = std::max<std::int64_t>(2 * static_cast<std::int64_t>(length_), newLength);
    const auto newCapacity = static_cast<int>(std::min<std::int64_t>(grown, INT32_MAX));
    auto storage = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(newCapacity));
    if (length_ > 0) {
        std::memcpy(storage.get(), bytes_.get(), static_cast<std::size_t>(length_));
    }
    bytes_ = std::move(storage);
    capacity_ = newCapacity;
}

std::int64_t MemoryStream::checkedEnd(int count) const
{
    const std::int64_t end = static_cast<std::int64_t>(position_) + count;
    if (end > INT32_MAX) {
        throw IOException("Stream was too long.");
    }
    return end;
}

}  // namespace System::IO
