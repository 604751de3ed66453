#include "runtime/Stream.h"

#include "runtime/ArgumentException.h"
#include "runtime/IOException.h"
#include "runtime/NotSupportedException.h"

#include <cstdint>

namespace System::IO {

void Stream::Write(const std::uint8_t*, int, int)
{
    throw NotSupportedException("Stream does not support writing.");
}

void Stream::WriteByte(std::uint8_t value)
{
    const std::uint8_t buffer[1] = {value};
    Write(buffer, 0, 1);
}

bool Stream::getCanWriteProperty() const
{
    return false;
}

bool Stream::getCanReadProperty() const
{
    return true;
}

int Stream::getPositionProperty() const
{
    throw NotSupportedException("Stream does not support seeking.");
}

void Stream::setPositionProperty(int)
{
    throw NotSupportedException("Stream does not support seeking.");
}

bool Stream::getCanSeekProperty() const
{
    return false;
}

int Stream::Seek(int offset, SeekOrigin origin)
{
    std::int64_t target = 0;
    switch (origin) {
    case SeekOrigin::Begin:
        target = offset;
        break;
    case SeekOrigin::Current:
        target = static_cast<std::int64_t>(getPositionProperty()) + offset;
        break;
    case SeekOrigin::End:
        target = static_cast<std::int64_t>(getLengthProperty()) + offset;
        break;
    default:
        throw ArgumentException("Invalid seek origin.", "origin");
    }
    if (target < 0) {
        throw IOException("An attempt was made to move the position before the beginning of the stream.");
    }
    if (target > INT32_MAX) {
        throw IOException("Stream was too long.");
    }
    setPositionProperty(static_cast<int>(target));
    return static_cast<int>(target);
}

void Stream::SetLength(int)
{
    throw NotSupportedException("Stream does not support SetLength.");
}

int Stream::ReadByte()
{
    std::uint8_t value = 0;
    return Read(&value, 0, 1) != 0 ? value : -1;
}

void Stream::Flush()
{
}

}  // namespace System::IO
