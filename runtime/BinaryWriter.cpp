#include "runtime/BinaryWriter.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/Utf16.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

namespace System::IO {

namespace {

// Stores the UTF-8 form of a code point in `out` (room for 4) and returns its length.
int encodeUtf8(char32_t codePoint, unsigned char* out)
{
    if (codePoint < 0x80) {
        out[0] = static_cast<unsigned char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        out[0] = static_cast<unsigned char>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = static_cast<unsigned char>(0xF0 | (codePoint >> 18));
    out[1] = static_cast<unsigned char>(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    return 4;
}

void AppendUtf8(std::vector<unsigned char>& bytes, char32_t codePoint)
{
    unsigned char encoded[4];
    const int length = encodeUtf8(codePoint, encoded);
    bytes.insert(bytes.end(), encoded, encoded + length);
}

bool isSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

}  // namespace

BinaryWriter::BinaryWriter(Stream* stream, bool leaveOpen)
    : stream_(stream), leaveOpen_(leaveOpen)
{
    if (stream == nullptr) {
        throw ArgumentNullException("stream");
    }
    if (!stream->getCanWriteProperty()) {
        throw ArgumentException("Stream was not writable.");
    }
}

BinaryWriter::~BinaryWriter()
{
    if (isDisposed_) {
        return;
    }
    try {
        releaseStream();
    } catch (...) {
        // A destructor must not throw.
    }
}

void BinaryWriter::Write(unsigned char value)
{
    ThrowIfDisposed();
    writeToStream(&value, 1);
}

void BinaryWriter::Write(signed char value)
{
    ThrowIfDisposed();
    const auto byte = static_cast<unsigned char>(value);
    writeToStream(&byte, 1);
}

void BinaryWriter::Write(short value)
{
    writeLittleEndian(static_cast<std::uint16_t>(value));
}

void BinaryWriter::Write(unsigned short value)
{
    Write(static_cast<short>(value));
}

void BinaryWriter::Write(int value)
{
    writeLittleEndian(static_cast<std::uint32_t>(value));
}

void BinaryWriter::Write(unsigned int value)
{
    Write(static_cast<int>(value));
}

void BinaryWriter::Write(long long value)
{
    writeLittleEndian(static_cast<std::uint64_t>(value));
}

void BinaryWriter::Write(unsigned long long value)
{
    Write(static_cast<long long>(value));
}

void BinaryWriter::Write(float value)
{
    Write(static_cast<unsigned int>(std::bit_cast<std::uint32_t>(value)));
}

void BinaryWriter::Write(double value)
{
    Write(static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
}

void BinaryWriter::Write(bool value)
{
    ThrowIfDisposed();
    const unsigned char byte = value ? 1 : 0;
    writeToStream(&byte, 1);
}

void BinaryWriter::Write(const std::string& value)
{
    // A longer text would need a prefix the format cannot hold.
    if (value.size() > static_cast<std::size_t>(INT_MAX)) {
        throw ArgumentOutOfRangeException("value", "The text is longer than 2147483647 bytes.");
    }
    Write7BitEncodedInt(static_cast<int>(value.size()));
    ThrowIfDisposed();
    writeToStream(reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
}

void BinaryWriter::Write(const unsigned char* buffer, int index, int count)
{
    ThrowIfDisposed();
    stream_->Write(buffer, index, count);
}

void BinaryWriter::Flush()
{
    ThrowIfDisposed();
    stream_->Flush();
}

void BinaryWriter::Close()
{
    if (isDisposed_) {
        return;
    }
    releaseStream();
    isDisposed_ = true;
}

void BinaryWriter::Write(char16_t ch)
{
    if (isSurrogate(ch)) {
        throw ArgumentException("Unicode surrogate characters must be written out as pairs together in the same "
                                "call, not individually. Consider passing in a character array instead.");
    }
    unsigned char bytes[4];
    const int length = encodeUtf8(ch, bytes);
    ThrowIfDisposed();
    writeToStream(bytes, length);
}

void BinaryWriter::Write(char ch)
{
    unsigned char bytes[4];
    const int length = encodeUtf8(static_cast<unsigned char>(ch), bytes);
    ThrowIfDisposed();
    writeToStream(bytes, length);
}

void BinaryWriter::Write(const char16_t* chars, int index, int count)
{
    if (chars == nullptr) {
        throw ArgumentNullException("chars");
    }
    ArgumentOutOfRangeException::ThrowIfNegative(index, "index");
    ArgumentOutOfRangeException::ThrowIfNegative(count, "count");
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(count));
    const char16_t* units = chars + index;
    for (int i = 0; i < count; ++i) {
        const char16_t unit = units[i];
        if (!isSurrogate(unit)) {
            AppendUtf8(bytes, unit);
        } else if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) {
            AppendUtf8(bytes, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00));
            ++i;
        } else {
            throw ArgumentException(
                "Unable to translate Unicode character at index " + std::to_string(i) + " to specified code page.");
        }
    }
    ThrowIfDisposed();
    if (!bytes.empty()) {
        writeToStream(bytes.data(), static_cast<int>(bytes.size()));
    }
}

void BinaryWriter::Write(const std::vector<char16_t>& chars)
{
    if (chars.empty()) {
        ThrowIfDisposed();
        return;
    }
    Write(chars.data(), 0, static_cast<int>(chars.size()));
}

void BinaryWriter::Write(const std::vector<unsigned char>& buffer)
{
    if (buffer.empty()) {
        ThrowIfDisposed();
        return;
    }
    Write(buffer.data(), 0, static_cast<int>(buffer.size()));
}

void BinaryWriter::Write(const Decimal& value)
{
    int lo = 0;
    int mid = 0;
    int hi = 0;
    int flags = 0;
    Decimal::GetBits(value, lo, mid, hi, flags);
    Write(lo);
    Write(mid);
    Write(hi);
    Write(flags);
}

void BinaryWriter::Write(const char* value)
{
    if (value == nullptr) {
        throw ArgumentNullException("value");
    }
    Write(std::string(value));
}

void BinaryWriter::Write7BitEncodedInt(int value)
{
    auto v = static_cast<std::uint32_t>(value);
    while (v > 0x7F) {
        Write(static_cast<unsigned char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    Write(static_cast<unsigned char>(v));
}

void BinaryWriter::WriteBytes(const unsigned char* buffer, int count)
{
    ThrowIfDisposed();
    writeToStream(buffer, count);
}

void BinaryWriter::ThrowIfDisposed() const
{
    if (isDisposed_) {
        throw ObjectDisposedException("BinaryWriter", "Cannot access a closed file.");
    }
}

template <typename Word>
void BinaryWriter::writeLittleEndian(Word value)
{
    ThrowIfDisposed();
    unsigned char bytes[sizeof(Word)];
    for (std::size_t i = 0; i < sizeof(Word); ++i) {
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    writeToStream(bytes, sizeof(Word));
}

void BinaryWriter::releaseStream()
{
    if (leaveOpen_) {
        stream_->Flush();
    } else {
        stream_->Close();
    }
}

void BinaryWriter::writeToStream(const unsigned char* bytes, int count)
{
    stream_->Write(bytes, 0, count);
}

}  // namespace System::IO
