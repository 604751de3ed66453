#include "runtime/BinaryReader.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/FormatException.h"
#include "runtime/IOException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/Utf16.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

namespace System::IO {

namespace {

constexpr int chunkSize = 128;
// 128 bytes decode to at most 129 units when a sequence was pending before them.
constexpr int decodedSize = chunkSize + 1;
// Without a known length, ReadBytes starts this small and grows as bytes arrive.
constexpr int firstBlockSize = 4096;
constexpr char16_t replacementChar = 0xFFFD;

// Decoder state words: the lead's payload bits under a marker that reaches bit 29
// when the last continuation byte has been shifted in.
constexpr std::uint32_t twoByteMarker = 0x00800000;
constexpr std::uint32_t threeByteMarker = 0x48228000;
constexpr std::uint32_t fourByteMarker = 0x504D0C00;
constexpr std::uint32_t completeBit = 0x20000000;
constexpr std::uint32_t fourByteBit = 0x10000000;
constexpr std::uint32_t thirdByteSeenBit = 0x00800000;
constexpr std::uint32_t codePointMask = 0x1FFFFF;

[[noreturn]] void ThrowCharsOverflow()
{
    throw ArgumentException("The output char buffer is too small to contain the decoded characters, encoding "
                            "'Unicode (UTF-8)' fallback 'System.Text.DecoderReplacementFallback'.",
        "chars");
}

std::uint32_t stateForLead(std::uint8_t lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) {
        return (lead & 0x1Fu) | twoByteMarker;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return (lead & 0x0Fu) | threeByteMarker;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return (lead & 0x0Fu) | fourByteMarker;
    }
    return 0;
}

// Overlong forms, surrogates and code points above U+10FFFF show in the second byte.
bool isRejectedSecondByte(std::uint32_t word)
{
    if ((word & fourByteBit) == 0) {
        const std::uint32_t bits = word & 0x3E0;
        return bits == 0 || bits == 0x360;
    }
    if ((word & thirdByteSeenBit) == 0) {
        const std::uint32_t bits = word & 0x1F0;
        return bits < 0x10 || bits > 0x100;
    }
    return false;
}

void appendUtf16(std::string& text, const char16_t* units, int count)
{
    for (int i = 0; i < count; ++i) {
        const char16_t unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) {
            System::detail::AppendUtf8(text, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00));
            ++i;
        } else {
            System::detail::AppendUtf8(text, unit);
        }
    }
}

}  // namespace

BinaryReader::BinaryReader(Stream* stream, bool leaveOpen)
    : stream_(stream), leaveOpen_(leaveOpen)
{
    if (stream == nullptr) {
        throw ArgumentNullException("stream");
    }
    if (!stream->getCanReadProperty()) {
        throw ArgumentException("Stream was not readable.");
    }
}

BinaryReader::~BinaryReader()
{
    if (isDisposed_ || leaveOpen_) {
        return;
    }
    try {
        stream_->Close();
    } catch (...) {
        // A destructor must not throw; call Close to see the failure.
    }
}

unsigned char BinaryReader::ReadByte()
{
    unsigned char value = 0;
    ReadBytesExact(&value, 1);
    return value;
}

signed char BinaryReader::ReadSByte()
{
    ThrowIfDisposed();
    return static_cast<signed char>(ReadByte());
}

short BinaryReader::ReadInt16()
{
    std::uint8_t bytes[2];
    ReadBytesExact(bytes, 2);
    return static_cast<short>(bytes[0] | bytes[1] << 8);
}

unsigned short BinaryReader::ReadUInt16()
{
    ThrowIfDisposed();
    return static_cast<unsigned short>(ReadInt16());
}

int BinaryReader::ReadInt32()
{
    std::uint8_t bytes[4];
    ReadBytesExact(bytes, 4);
    return static_cast<int>(std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16
        | std::uint32_t{bytes[3]} << 24);
}

unsigned int BinaryReader::ReadUInt32()
{
    ThrowIfDisposed();
    return static_cast<unsigned int>(ReadInt32());
}

long long BinaryReader::ReadInt64()
{
    ThrowIfDisposed();
    const std::uint64_t low = ReadUInt32();
    const std::uint64_t high = ReadUInt32();
    return static_cast<long long>(high << 32 | low);
}

unsigned long long BinaryReader::ReadUInt64()
{
    ThrowIfDisposed();
    return static_cast<unsigned long long>(ReadInt64());
}

float BinaryReader::ReadSingle()
{
    ThrowIfDisposed();
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadUInt32()));
}

double BinaryReader::ReadDouble()
{
    ThrowIfDisposed();
    return std::bit_cast<double>(static_cast<std::uint64_t>(ReadUInt64()));
}

bool BinaryReader::ReadBoolean()
{
    ThrowIfDisposed();
    return ReadByte() != 0;
}

int BinaryReader::PeekChar()
{
    ThrowIfDisposed();
    if (!stream_->getCanSeekProperty()) {
        return -1;
    }
    const int position = stream_->getPositionProperty();
    const int unit = InternalReadOneChar();
    stream_->setPositionProperty(position);
    return unit;
}

char16_t BinaryReader::ReadChar()
{
    const int unit = InternalReadOneChar();
    if (unit == -1) {
        throw EndOfStreamException();
    }
    return static_cast<char16_t>(unit);
}

std::vector<char16_t> BinaryReader::ReadChars(int count)
{
    ArgumentOutOfRangeException::ThrowIfNegative(count, "count");
    ThrowIfDisposed();
    std::vector<char16_t> chars;
    if (count == 0) {
        return chars;
    }
    chars.reserve(static_cast<std::size_t>(std::min(count, 256)));
    InternalReadChars(nullptr, 0, count, &chars);
    return chars;
}

int BinaryReader::Read(char16_t* buffer, int index, int count)
{
    if (buffer == nullptr) {
        throw ArgumentNullException("buffer");
    }
    ArgumentOutOfRangeException::ThrowIfNegative(index, "offset");
    ArgumentOutOfRangeException::ThrowIfNegative(count, "count");
    ThrowIfDisposed();
    return InternalReadChars(buffer, index, count, nullptr);
}

std::string BinaryReader::ReadString()
{
    ThrowIfDisposed();
    const int length = Read7BitEncodedInt();
    if (length < 0) {
        throw IOException(
            "BinaryReader encountered an invalid string length of " + std::to_string(length) + " characters.");
    }
    std::string text;
    std::uint8_t chunk[chunkSize];
    char16_t decoded[decodedSize];
    for (int consumed = 0; consumed < length;) {
        const int got = stream_->Read(chunk, 0, std::min(length - consumed, chunkSize));
        if (got == 0) {
            throw EndOfStreamException();
        }
        const int units = DecodeUtf8(chunk, got, decoded, decodedSize);
        appendUtf16(text, decoded, units);
        consumed += got;
    }
    return text;
}

Decimal BinaryReader::ReadDecimal()
{
    ThrowIfDisposed();
    const int lo = ReadInt32();
    const int mid = ReadInt32();
    const int hi = ReadInt32();
    const auto flags = static_cast<std::uint32_t>(ReadInt32());
    return Decimal(lo, mid, hi, (flags & 0x80000000u) != 0, static_cast<unsigned char>(flags >> 16));
}

int BinaryReader::Read(std::uint8_t* buffer, int index, int count)
{
    ThrowIfDisposed();
    ArgumentOutOfRangeException::ThrowIfNegative(index, "offset");
    ArgumentOutOfRangeException::ThrowIfNegative(count, "count");
    return stream_->Read(buffer, index, count);
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(int count)
{
    ThrowIfDisposed();
    ArgumentOutOfRangeException::ThrowIfNegative(count, "count");
    if (count == 0) {
        return {};
    }
    int size = count;
    bool sizeBounded = false;
    if (stream_->getCanSeekProperty()) {
        const int available = stream_->getLengthProperty() - stream_->getPositionProperty();
        if (available == 0) {
            return {};
        }
        sizeBounded = available > 0;
        if (sizeBounded && available < count) {
            size = available;
        }
    }
    // The count may come from damaged data: unless the stream bounds it, memory
    // is taken only as bytes actually arrive.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(sizeBounded ? size : std::min(size, firstBlockSize)));
    int got = 0;
    while (got < size) {
        if (got == static_cast<int>(bytes.size())) {
            bytes.resize(static_cast<std::size_t>(std::min<std::int64_t>(size, 2 * static_cast<std::int64_t>(got))));
        }
        const int read = stream_->Read(bytes.data(), got, static_cast<int>(bytes.size()) - got);
        if (read == 0) {
            break;
        }
        got += read;
    }
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

void BinaryReader::Close()
{
    if (isDisposed_) {
        return;
    }
    if (!leaveOpen_) {
        stream_->Close();
    }
    isDisposed_ = true;
}

int BinaryReader::Read()
{
    ThrowIfDisposed();
    return InternalReadOneChar();
}

int BinaryReader::Read7BitEncodedInt()
{
    std::uint32_t result = 0;
    int shift = 0;
    for (;;) {
        const unsigned char b = ReadByte();
        result |= std::uint32_t{b & 0x7Fu} << shift;
        shift += 7;
        if (b < 0x80) {
            return static_cast<int>(result);
        }
        if (shift == 35) {
            throw FormatException("Too many bytes in what should have been a 7 bit encoded Int32.");
        }
    }
}

void BinaryReader::ThrowIfDisposed() const
{
    if (isDisposed_) {
        throw ObjectDisposedException("BinaryReader", "Cannot access a closed file.");
    }
}

void BinaryReader::ReadBytesExact(std::uint8_t* buffer, int count)
{
    ThrowIfDisposed();
    for (int got = 0; got < count;) {
        const int read = stream_->Read(buffer, got, count - got);
        if (read == 0) {
            throw EndOfStreamException();
        }
        got += read;
    }
}

int BinaryReader::DecodeUtf8(const std::uint8_t* bytes, int byteCount, char16_t* chars, int charCount)
{
    // Work on a copy so that an overflow leaves the state as the call found it.
    std::uint32_t state = decoderState_;
    int stored = 0;
    const auto store = [&](char16_t unit) {
        if (stored == charCount) {
            ThrowCharsOverflow();
        }
        chars[stored++] = unit;
    };
    for (int i = 0; i < byteCount;) {
        const std::uint8_t byte = bytes[i];
        if (state == 0) {
            ++i;
            if (byte < 0x80) {
                store(byte);
            } else {
                state = stateForLead(byte);
                if (state == 0) {
                    store(replacementChar);
                }
            }
            continue;
        }
        if ((byte & 0xC0) != 0x80) {
            // The unfinished sequence becomes U+FFFD and this byte starts afresh.
            store(replacementChar);
            state = 0;
            continue;
        }
        ++i;
        const std::uint32_t word = state << 6 | (byte & 0x3Fu);
        if ((word & completeBit) == 0) {
            if (isRejectedSecondByte(word)) {
                store(replacementChar);
                state = 0;
            } else {
                state = word;
            }
            continue;
        }
        state = 0;
        const std::uint32_t codePoint = word & codePointMask;
        if ((word & fourByteBit) == 0) {
            store(static_cast<char16_t>(codePoint));
        } else {
            if (charCount - stored < 2) {
                ThrowCharsOverflow();
            }
            store(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
            store(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        }
    }
    decoderState_ = state;
    return stored;
}

int BinaryReader::InternalReadOneChar()
{
    ThrowIfDisposed();
    const bool canSeek = stream_->getCanSeekProperty();
    const int start = canSeek ? stream_->getPositionProperty() : 0;
    const std::uint32_t startState = decoderState_;
    for (;;) {
        const int next = stream_->ReadByte();
        if (next == -1) {
            return -1;
        }
        const auto byte = static_cast<std::uint8_t>(next);
        char16_t unit = 0;
        try {
            if (DecodeUtf8(&byte, 1, &unit, 1) == 1) {
                return unit;
            }
        } catch (const ArgumentException&) {
            // Undo the whole read so the next one decodes from where this began.
            // Without seeking the bytes are gone: drop what was pending with them.
            if (canSeek) {
                stream_->Seek(start - stream_->getPositionProperty(), SeekOrigin::Current);
                decoderState_ = startState;
            } else {
                decoderState_ = 0;
            }
            throw;
        }
    }
}

int BinaryReader::InternalReadChars(char16_t* buffer, int index, int count, std::vector<char16_t>* out)
{
    if (count < 1) {
        return 0;
    }
    std::uint8_t chunk[chunkSize];
    char16_t decoded[decodedSize];
    int remaining = count;
    while (remaining > 0) {
        // Take no more bytes than the wanted units can absorb; a pending sequence
        // may complete into two units.
        int ask = std::min(remaining, chunkSize);
        if (decoderState_ != 0) {
            ask = remaining == 1 ? 1 : std::min(remaining - 1, chunkSize);
        }
        const int got = stream_->Read(chunk, 0, ask);
        if (got == 0) {
            break;
        }
        int units = 0;
        if (out == nullptr) {
            units = DecodeUtf8(chunk, got, buffer + index, remaining);
            index += units;
        } else {
            const int room = std::min(got + 1, remaining);
            assert(room <= decodedSize);
            units = DecodeUtf8(chunk, got, decoded, room);
            out->insert(out->end(), decoded, decoded + units);
        }
        remaining -= units;
    }
    return count - remaining;
}

}  // namespace System::IO
