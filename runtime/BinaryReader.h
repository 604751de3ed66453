#pragma once

#include "runtime/Decimal.h"
#include "runtime/Stream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace System::IO {

// Reads little-endian values, 7-bit encoded integers, length-prefixed UTF-8
// strings and UTF-16 code units from a stream it does not own. Composite reads
// go through the virtual primitives so a derived reader can replace them.
class BinaryReader {
public:
    BinaryReader(Stream* stream, bool leaveOpen);
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;
    // Closes the stream unless the reader was closed or leaves it open.
    virtual ~BinaryReader();

    virtual unsigned char ReadByte();
    virtual signed char ReadSByte();
    virtual short ReadInt16();
    virtual unsigned short ReadUInt16();
    virtual int ReadInt32();
    virtual unsigned int ReadUInt32();
    virtual long long ReadInt64();
    virtual unsigned long long ReadUInt64();
    virtual float ReadSingle();
    virtual double ReadDouble();
    virtual bool ReadBoolean();
    // The next code unit without consuming it, or -1 at the end or when the stream cannot seek.
    virtual int PeekChar();
    virtual char16_t ReadChar();
    virtual std::vector<char16_t> ReadChars(int count);
    // The caller guarantees room for index + count units.
    virtual int Read(char16_t* buffer, int index, int count);
    virtual std::string ReadString();
    virtual Decimal ReadDecimal();
    // One call of the stream's Read: may return fewer bytes than asked for.
    virtual int Read(std::uint8_t* buffer, int index, int count);
    virtual std::vector<std::uint8_t> ReadBytes(int count);
    virtual void Close();

    // The next code unit, or -1 at the end of the stream.
    int Read();
    int Read7BitEncodedInt();
    void ThrowIfDisposed() const;

protected:
    void ReadBytesExact(std::uint8_t* buffer, int count);
    // Decodes into at most charCount units, continuing the pending sequence.
    int DecodeUtf8(const std::uint8_t* bytes, int byteCount, char16_t* chars, int charCount);
    int InternalReadOneChar();
    // Into buffer + index when out is null, else appended to *out.
    int InternalReadChars(char16_t* buffer, int index, int count, std::vector<char16_t>* out);

private:
    Stream* stream_;
    bool leaveOpen_;
    bool isDisposed_ = false;
    std::uint32_t decoderState_ = 0;
};

}  // namespace System::IO
