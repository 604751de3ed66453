#pragma once

#include "runtime/SeekOrigin.h"

#include <cstdint>

namespace System::IO {

// Abstract byte stream. Positions, lengths, offsets and counts are 32-bit, so
// no stream is longer than 2147483647 bytes. The caller guarantees that
// `buffer + offset` has room for `count` bytes.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    virtual int Read(std::uint8_t* buffer, int offset, int count) = 0;
    virtual void Close() = 0;
    virtual int getLengthProperty() const = 0;
    virtual void Write(const std::uint8_t* buffer, int offset, int count);
    virtual void WriteByte(std::uint8_t value);
    virtual bool getCanWriteProperty() const;
    virtual bool getCanReadProperty() const;
    virtual int getPositionProperty() const;
    virtual void setPositionProperty(int value);
    virtual bool getCanSeekProperty() const;
    virtual int Seek(int offset, SeekOrigin origin);
    virtual void SetLength(int value);
    virtual int ReadByte();
    virtual void Flush();
};

}  // namespace System::IO
