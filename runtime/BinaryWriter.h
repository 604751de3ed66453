#pragma once

#include "runtime/Decimal.h"
#include "runtime/Stream.h"

#include <string>
#include <vector>

namespace System::IO {

// Writes the values BinaryReader reads: little-endian integers, IEEE 754 bit
// patterns, 7-bit encoded integers, length-prefixed strings and UTF-8 encoded
// characters. It keeps no buffer: each value reaches the stream before the call
// returns. Composite writes go through the virtual primitives.
class BinaryWriter {
public:
    BinaryWriter(Stream* stream, bool leaveOpen);
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;
    // Flushes (leaveOpen) or closes the stream unless the writer was closed.
    // Failures are swallowed here: call Close to see them.
    virtual ~BinaryWriter();

    virtual void Write(unsigned char value);
    virtual void Write(signed char value);
    virtual void Write(short value);
    virtual void Write(unsigned short value);
    virtual void Write(int value);
    virtual void Write(unsigned int value);
    virtual void Write(long long value);
    virtual void Write(unsigned long long value);
    virtual void Write(float value);
    virtual void Write(double value);
    virtual void Write(bool value);
    // Taken as UTF-8 and written as it is after its byte count.
    virtual void Write(const std::string& value);
    virtual void Write(const unsigned char* buffer, int index, int count);
    virtual void Flush();
    virtual void Close();

    // A lone surrogate is refused.
    void Write(char16_t ch);
    // A code point from 0 to 255.
    void Write(char ch);
    // Unpaired surrogates are refused before anything is written.
    void Write(const char16_t* chars, int index, int count);
    void Write(const std::vector<char16_t>& chars);
    void Write(const std::vector<unsigned char>& buffer);
    void Write(const Decimal& value);
    void Write(const char* value);
    void Write7BitEncodedInt(int value);
    void WriteBytes(const unsigned char* buffer, int count);
    void ThrowIfDisposed() const;

private:
    // One stream call with the value's bytes, least significant first.
    template <typename Word>
    void writeLittleEndian(Word value);
    // Flushes a stream left open, closes any other.
    void releaseStream();
    void writeToStream(const unsigned char* bytes, int count);

    Stream* stream_;
    bool leaveOpen_;
    bool isDisposed_ = false;
};

}  // namespace System::IO
