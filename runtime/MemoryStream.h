#pragma once

#include "runtime/Stream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace System::IO {

// A stream over a block of bytes it owns. The position may lie beyond the end;
// writing there fills the gap with zeros. Storage grows to the larger of twice
// the old length and the new length, and shrinking keeps it.
class MemoryStream : public Stream {
public:
    MemoryStream();
    // Copies `size` bytes of `buffer`; a null buffer is allowed only with size 0.
    MemoryStream(const std::uint8_t* buffer, int size, bool writable);
    ~MemoryStream() override = default;

    int Read(std::uint8_t* buffer, int offset, int count) override;
    void Close() override;
    int getLengthProperty() const override;
    void Write(const std::uint8_t* buffer, int offset, int count) override;
    void WriteByte(std::uint8_t value) override;
    bool getCanWriteProperty() const override;
    bool getCanReadProperty() const override;
    int getPositionProperty() const override;
    void setPositionProperty(int value) override;
    bool getCanSeekProperty() const override;
    void SetLength(int value) override;
    void Flush() override;

    void ensureNotClosed() const;
    int getCapacityProperty() const;
    // All the bytes, whatever the position, also after Close.
    std::vector<std::uint8_t> CopyBytes() const;

private:
    void ensureWritable() const;
    // Makes the length `newLength` (> length), zeroing the new bytes up to `zeroEnd`.
    void lengthen(int newLength, int zeroEnd);
    void reserveFor(int newLength);
    std::int64_t checkedEnd(int count) const;

    std::unique_ptr<std::uint8_t[]> bytes_;
    int length_ = 0;
    int capacity_ = 0;
    int position_ = 0;
    bool writable_ = true;
    bool open_ = true;
};

}  // namespace System::IO
