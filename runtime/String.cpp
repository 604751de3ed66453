#include "runtime/String.h"

#include "runtime/ArgumentOutOfRangeException.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace System {

namespace {

bool isWhiteSpace(char c)
{
    return (c >= '\t' && c <= '\r') || c == ' ';
}

char toLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char toUpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string sc_toLower(const std::string& text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), toLowerAscii);
    return lowered;
}

bool foldsCase(StringComparison kind)
{
    return kind == StringComparison::CurrentCultureIgnoreCase || kind == StringComparison::InvariantCultureIgnoreCase
        || kind == StringComparison::OrdinalIgnoreCase;
}

int lengthOf(const std::string& text)
{
    return static_cast<int>(text.size());
}

int positionOf(std::size_t position)
{
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

[[noreturn]] void throwOutOfRange(const char* paramName, const char* message)
{
    throw ArgumentOutOfRangeException(paramName, message);
}

void checkIndexOfStart(const std::string& text, int startIndex)
{
    if (startIndex < 0 || startIndex > lengthOf(text)) {
        throwOutOfRange("startIndex", "String::IndexOf: startIndex must be within the bounds of the string.");
    }
}

void checkIndexOfCount(const std::string& text, int startIndex, int count)
{
    if (count < 0 || count > lengthOf(text) - startIndex) {
        throwOutOfRange("count", "String::IndexOf: count must refer to a location within the string.");
    }
}

// The last byte a backward search may look at, for a non-empty text; a start
// equal to the length stands for the last byte.
int lastIndexOfEnd(const std::string& text, int startIndex)
{
    const int length = lengthOf(text);
    const int end = startIndex == length ? length - 1 : startIndex;
    if (end < 0 || startIndex > length) {
        throwOutOfRange("startIndex", "String::LastIndexOf: startIndex must be within the bounds of the string.");
    }
    return end;
}

// The window of a counted backward search, for a non-empty text: its last byte
// and its size. A start at the length moves back one byte and takes the count with it.
struct BackwardWindow {
    int end;
    int count;
};

BackwardWindow lastIndexOfWindow(const std::string& text, int startIndex, int count)
{
    if (startIndex == lengthOf(text) && count > 0) {
        --count;
    }
    const int end = lastIndexOfEnd(text, startIndex);
    if (count < 0 || count > end + 1) {
        throwOutOfRange("count", "String::LastIndexOf: count must refer to a location within the string.");
    }
    return {end, count};
}

std::uint64_t readLittleEndian(const unsigned char* bytes, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t i = count; i > 0; --i) {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

// MurmurHash64A with a fixed seed, folded to 32 bits.
std::uint32_t murmurHash(const std::string& text)
{
    constexpr std::uint64_t seed = 0xc70f6907;
    constexpr std::uint64_t m = 0xc6a4a7935bd1e995;
    constexpr int r = 47;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t length = text.size();

    std::uint64_t h = seed ^ (static_cast<std::uint64_t>(length) * m);
    const std::size_t blockBytes = length - length % 8;
    for (std::size_t offset = 0; offset < blockBytes; offset += 8) {
        std::uint64_t k = readLittleEndian(bytes + offset, 8);
        k *= m;
        k ^= k >> r;
        k *= m;
        h ^= k;
        h *= m;
    }
    if (length > blockBytes) {
        h ^= readLittleEndian(bytes + blockBytes, length - blockBytes);
        h *= m;
    }
    h ^= h >> r;
    h *= m;
    h ^= h >> r;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace

constinit const std::string String::Empty;

bool String::IsEmpty(const std::string& text)
{
    return text.empty();
}

bool String::IsNullOrEmpty(const std::string& text)
{
    return text.empty();
}

bool String::IsNullOrWhiteSpace(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), isWhiteSpace);
}

bool String::StartsWith(const std::string& text, const std::string& value)
{
    return std::string_view(text).starts_with(value);
}

bool String::StartsWith(const std::string& text, char c)
{
    return !text.empty() && text.front() == c;
}

bool String::StartsWith(const std::string& text, const std::string& value, StringComparison kind)
{
    return foldsCase(kind) ? StartsWith(sc_toLower(text), sc_toLower(value)) : StartsWith(text, value);
}

bool String::EndsWith(const std::string& text, const std::string& value)
{
    return std::string_view(text).ends_with(value);
}

bool String::EndsWith(const std::string& text, char c)
{
    return !text.empty() && text.back() == c;
}

bool String::EndsWith(const std::string& text, const std::string& value, StringComparison kind)
{
    return foldsCase(kind) ? EndsWith(sc_toLower(text), sc_toLower(value)) : EndsWith(text, value);
}

bool String::Contains(const std::string& text, const std::string& value)
{
    return text.find(value) != std::string::npos;
}

bool String::Contains(const std::string& text, char c)
{
    return text.find(c) != std::string::npos;
}

bool String::Contains(const std::string& text, const std::string& value, StringComparison kind)
{
    return foldsCase(kind) ? Contains(sc_toLower(text), sc_toLower(value)) : Contains(text, value);
}

int String::IndexOf(const std::string& text, const std::string& value)
{
    return positionOf(text.find(value));
}

int String::IndexOf(const std::string& text, char c)
{
    return positionOf(text.find(c));
}

int String::IndexOf(const std::string& text, const std::string& value, int startIndex)
{
    checkIndexOfStart(text, startIndex);
    return positionOf(text.find(value, static_cast<std::size_t>(startIndex)));
}

int String::IndexOf(const std::string& text, char c, int startIndex)
{
    checkIndexOfStart(text, startIndex);
    return positionOf(text.find(c, static_cast<std::size_t>(startIndex)));
}

int String::IndexOf(const std::string& text, char c, int startIndex, int count)
{
    checkIndexOfStart(text, startIndex);
    checkIndexOfCount(text, startIndex, count);
    const std::string_view window = std::string_view(text).substr(startIndex, count);
    const std::size_t found = window.find(c);
    return found == std::string_view::npos ? -1 : startIndex + static_cast<int>(found);
}

int String::IndexOf(const std::string& text, const std::string& value, int startIndex, int count)
{
    checkIndexOfStart(text, startIndex);
    checkIndexOfCount(text, startIndex, count);
    if (value.empty()) {
        return startIndex;
    }
    const int found = positionOf(text.find(value, static_cast<std::size_t>(startIndex)));
    return found >= 0 && found - startIndex < count ? found : -1;
}

int String::IndexOf(const std::string& text, const std::string& value, StringComparison kind)
{
    return foldsCase(kind) ? IndexOf(sc_toLower(text), sc_toLower(value)) : IndexOf(text, value);
}

int String::LastIndexOf(const std::string& text, const std::string& value)
{
    return positionOf(text.rfind(value));
}

int String::LastIndexOf(const std::string& text, char c)
{
    return positionOf(text.rfind(c));
}

int String::LastIndexOf(const std::string& text, const std::string& value, int startIndex)
{
    if (text.empty()) {
        return value.empty() ? 0 : -1;
    }
    const int end = lastIndexOfEnd(text, startIndex);
    if (value.empty()) {
        return end + 1;
    }
    const int valueLength = lengthOf(value);
    if (valueLength > end + 1 || valueLength > lengthOf(text)) {
        return -1;
    }
    return positionOf(text.rfind(value, static_cast<std::size_t>(end + 1 - valueLength)));
}

int String::LastIndexOf(const std::string& text, char c, int startIndex)
{
    if (text.empty()) {
        return -1;
    }
    const int end = lastIndexOfEnd(text, startIndex);
    return positionOf(text.rfind(c, static_cast<std::size_t>(end)));
}

int String::LastIndexOf(const std::string& text, char c, int startIndex, int count)
{
    if (text.empty()) {
        return -1;
    }
    const BackwardWindow window = lastIndexOfWindow(text, startIndex, count);
    for (int position = window.end; position > window.end - window.count; --position) {
        if (text[static_cast<std::size_t>(position)] == c) {
            return position;
        }
    }
    return -1;
}

int String::LastIndexOf(const std::string& text, const std::string& value, int startIndex, int count)
{
    if (text.empty()) {
        return value.empty() ? 0 : -1;
    }
    const BackwardWindow window = lastIndexOfWindow(text, startIndex, count);
    if (value.empty()) {
        return window.end;
    }
    const int valueLength = lengthOf(value);
    if (valueLength > window.end + 1 || valueLength > lengthOf(text)) {
        return -1;
    }
    const int found = positionOf(text.rfind(value, static_cast<std::size_t>(window.end + 1 - valueLength)));
    return found > window.end - window.count ? found : -1;
}

int String::LastIndexOf(const std::string& text, const std::string& value, StringComparison kind)
{
    return foldsCase(kind) ? LastIndexOf(sc_toLower(text), sc_toLower(value)) : LastIndexOf(text, value);
}

int String::IndexOfAny(const std::string& text, const std::vector<char>& set)
{
    return positionOf(text.find_first_of(set.data(), 0, set.size()));
}

int String::LastIndexOfAny(const std::string& text, const std::vector<char>& set)
{
    return positionOf(text.find_last_of(set.data(), std::string::npos, set.size()));
}

int String::Compare(const std::string& a, const std::string& b)
{
    // The standard comparison orders bytes as unsigned and clamps the length difference.
    return a.compare(b);
}

int String::Compare(const std::string& a, const std::string& b, bool ignoreCase)
{
    return ignoreCase ? Compare(ToLower(a), ToLower(b)) : Compare(a, b);
}

int String::Compare(const std::string& a, const std::string& b, StringComparison kind)
{
    return Compare(a, b, foldsCase(kind));
}

int String::CompareOrdinal(const std::string& a, const std::string& b)
{
    const int order = Compare(a, b);
    return (order > 0) - (order < 0);
}

bool String::Equals(const std::string& a, const std::string& b)
{
    return a == b;
}

bool String::Equals(const std::string& a, const std::string& b, bool ignoreCase)
{
    return ignoreCase ? ToLower(a) == ToLower(b) : a == b;
}

bool String::Equals(const std::string& a, const std::string& b, StringComparison kind)
{
    return Equals(a, b, foldsCase(kind));
}

int String::GetHashCode(const std::string& text)
{
    return static_cast<int>(murmurHash(text));
}

std::string String::ToUpper(const std::string& text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), toUpperAscii);
    return upper;
}

std::string String::ToUpperInvariant(const std::string& text)
{
    return ToUpper(text);
}

std::string String::ToLower(const std::string& text)
{
    return sc_toLower(text);
}

std::string String::ToLowerInvariant(const std::string& text)
{
    return ToLower(text);
}

}  // namespace System
