#include "runtime/String.h"

#include "runtime/AppContext.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/LittleEndian.h"
#include "runtime/AsciiText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace System {

namespace {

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
        std::uint64_t k = detail::readLittleEndian(bytes + offset, 8);
        k *= m;
        k ^= k >> r;
        k *= m;
        h ^= k;
        h *= m;
    }
    if (length > blockBytes) {
        h ^= detail::readLittleEndian(bytes + blockBytes, length - blockBytes);
        h *= m;
    }
    h ^= h >> r;
    h *= m;
    h ^= h >> r;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// Membership table for a set of bytes.
class ByteSet {
public:
    explicit ByteSet(const std::vector<char>& set)
    {
        for (const char c : set) {
            members_[static_cast<unsigned char>(c)] = true;
        }
    }

    bool operator()(char c) const { return members_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> members_{};
};

enum class TrimSides { Start, End, Both };

template <typename IsTrimmed>
std::string trimmed(const std::string& text, TrimSides sides, IsTrimmed isTrimmed)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    if (sides != TrimSides::End) {
        while (first < last && isTrimmed(text[first])) {
            ++first;
        }
    }
    if (sides != TrimSides::Start) {
        while (last > first && isTrimmed(text[last - 1])) {
            --last;
        }
    }
    return text.substr(first, last - first);
}

void checkWidth(int totalWidth, const char* message)
{
    if (totalWidth < 0) {
        throwOutOfRange("totalWidth", message);
    }
}

// The message style of a negative Substring argument follows the switch, read anew each time.
void checkSubstringNotNegative(int value, const char* paramName, const char* netFrameworkMessage)
{
    if (value >= 0) {
        return;
    }
    bool netFrameworkStyle = false;
    if (AppContext::TryGetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", netFrameworkStyle)
        && netFrameworkStyle) {
        throwOutOfRange(paramName, netFrameworkMessage);
    }
    ArgumentOutOfRangeException::ThrowIfNegative<int>(value, paramName);
}

void checkSubstringStart(const std::string& text, int startIndex)
{
    checkSubstringNotNegative(startIndex, "startIndex", "StartIndex cannot be less than zero.");
    if (startIndex > lengthOf(text)) {
        throwOutOfRange("startIndex", "startIndex cannot be larger than length of string.");
    }
}

// True when [startIndex, startIndex + count) lies inside the text; computed wide so no sum overflows.
bool isRangeInside(const std::string& text, int startIndex, int count)
{
    return startIndex >= 0 && count >= 0
        && static_cast<std::int64_t>(startIndex) + count <= static_cast<std::int64_t>(text.size());
}

template <typename IsSeparator>
std::vector<std::string> splitAtBytes(const std::string& text, IsSeparator isSeparator)
{
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isSeparator(text[i])) {
            pieces.push_back(text.substr(pieceStart, i - pieceStart));
            pieceStart = i + 1;
        }
    }
    pieces.push_back(text.substr(pieceStart));
    return pieces;
}

bool hasOption(StringSplitOptions options, StringSplitOptions option)
{
    return (static_cast<int>(options) & static_cast<int>(option)) != 0;
}

std::vector<std::string> applySplitOptions(std::vector<std::string> pieces, StringSplitOptions options)
{
    const bool trimEntries = hasOption(options, StringSplitOptions::TrimEntries);
    const bool removeEmpty = hasOption(options, StringSplitOptions::RemoveEmptyEntries);
    std::vector<std::string> kept;
    kept.reserve(pieces.size());
    for (auto& piece : pieces) {
        if (trimEntries) {
            piece = String::Trim(piece);
        }
        if (!(removeEmpty && piece.empty())) {
            kept.push_back(std::move(piece));
        }
    }
    return kept;
}

// Fixed notation with six decimals, as "%f" writes it but independent of the C locale.
std::string fixedSixDecimals(double value)
{
    // The largest double has 309 integer digits.
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
        std::chars_format::fixed, 6);
    return std::string(buffer.data(), result.ptr);
}

std::string concatenated(std::initializer_list<std::string_view> parts)
{
    std::size_t total = 0;
    for (const auto part : parts) {
        total += part.size();
    }
    std::string joined;
    joined.reserve(total);
    for (const auto part : parts) {
        joined += part;
    }
    return joined;
}

template <typename Number, typename ToText>
std::string joinNumbers(const std::string& separator, const std::vector<Number>& numbers, ToText toText)
{
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (const Number number : numbers) {
        texts.push_back(toText(number));
    }
    return String::Join(separator, texts);
}

}  // namespace

// Not constinit: clang 14 cannot constant-initialise a libstdc++ string.
const std::string String::Empty;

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
    return std::all_of(text.begin(), text.end(), detail::IsAsciiWhiteSpace);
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
    return foldsCase(kind) ? StartsWith(detail::ToAsciiLower(text), detail::ToAsciiLower(value)) : StartsWith(text, value);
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
    return foldsCase(kind) ? EndsWith(detail::ToAsciiLower(text), detail::ToAsciiLower(value)) : EndsWith(text, value);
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
    return foldsCase(kind) ? Contains(detail::ToAsciiLower(text), detail::ToAsciiLower(value)) : Contains(text, value);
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
    return foldsCase(kind) ? IndexOf(detail::ToAsciiLower(text), detail::ToAsciiLower(value)) : IndexOf(text, value);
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
    return foldsCase(kind) ? LastIndexOf(detail::ToAsciiLower(text), detail::ToAsciiLower(value)) : LastIndexOf(text, value);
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
    std::transform(upper.begin(), upper.end(), upper.begin(), detail::ToAsciiUpper);
    return upper;
}

std::string String::ToUpperInvariant(const std::string& text)
{
    return ToUpper(text);
}

std::string String::ToLower(const std::string& text)
{
    return detail::ToAsciiLower(text);
}

std::string String::ToLowerInvariant(const std::string& text)
{
    return ToLower(text);
}

std::string String::Trim(const std::string& text)
{
    return trimmed(text, TrimSides::Both, detail::IsAsciiWhiteSpace);
}

std::string String::TrimStart(const std::string& text)
{
    return trimmed(text, TrimSides::Start, detail::IsAsciiWhiteSpace);
}

std::string String::TrimEnd(const std::string& text)
{
    return trimmed(text, TrimSides::End, detail::IsAsciiWhiteSpace);
}

std::string String::Trim(const std::string& text, const std::vector<char>& set)
{
    return trimmed(text, TrimSides::Both, ByteSet(set));
}

std::string String::TrimStart(const std::string& text, const std::vector<char>& set)
{
    return trimmed(text, TrimSides::Start, ByteSet(set));
}

std::string String::TrimEnd(const std::string& text, const std::vector<char>& set)
{
    return trimmed(text, TrimSides::End, ByteSet(set));
}

std::string String::PadLeft(const std::string& text, int totalWidth, char fill)
{
    checkWidth(totalWidth, "String::PadLeft: totalWidth must not be negative.");
    if (lengthOf(text) >= totalWidth) {
        return text;
    }
    return std::string(static_cast<std::size_t>(totalWidth) - text.size(), fill) + text;
}

std::string String::PadLeft(const std::string& text, int totalWidth)
{
    return PadLeft(text, totalWidth, ' ');
}

std::string String::PadRight(const std::string& text, int totalWidth, char fill)
{
    checkWidth(totalWidth, "String::PadRight: totalWidth must not be negative.");
    if (lengthOf(text) >= totalWidth) {
        return text;
    }
    return text + std::string(static_cast<std::size_t>(totalWidth) - text.size(), fill);
}

std::string String::PadRight(const std::string& text, int totalWidth)
{
    return PadRight(text, totalWidth, ' ');
}

std::string String::Create(int count, char ch)
{
    if (count < 0) {
        throwOutOfRange("count", "String::Create: count must not be negative.");
    }
    return std::string(static_cast<std::size_t>(count), ch);
}

std::string String::Substring(const std::string& text, int startIndex)
{
    checkSubstringStart(text, startIndex);
    return text.substr(static_cast<std::size_t>(startIndex));
}

std::string String::Substring(const std::string& text, int startIndex, int length)
{
    checkSubstringStart(text, startIndex);
    checkSubstringNotNegative(length, "length", "Length cannot be less than zero.");
    if (length > lengthOf(text) - startIndex) {
        throwOutOfRange("length", "Index and length must refer to a location within the string.");
    }
    return text.substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length));
}

std::string String::Remove(const std::string& text, int startIndex)
{
    if (startIndex < 0 || startIndex > lengthOf(text)) {
        throwOutOfRange("startIndex", "String::Remove: startIndex must be within the bounds of the string.");
    }
    return text.substr(0, static_cast<std::size_t>(startIndex));
}

std::string String::Remove(const std::string& text, int startIndex, int count)
{
    if (!isRangeInside(text, startIndex, count)) {
        throwOutOfRange(
            "startIndex", "String::Remove: startIndex and count must refer to a location within the string.");
    }
    std::string result(text);
    result.erase(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count));
    return result;
}

std::string String::Insert(const std::string& text, int startIndex, const std::string& value)
{
    if (startIndex < 0 || startIndex > lengthOf(text)) {
        throwOutOfRange("startIndex", "String::Insert: startIndex must be within the bounds of the string.");
    }
    std::string result(text);
    result.insert(static_cast<std::size_t>(startIndex), value);
    return result;
}

std::string String::Replace(const std::string& text, char oldChar, char newChar)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), oldChar, newChar);
    return result;
}

std::string String::Replace(const std::string& text, const std::string& oldValue, const std::string& newValue)
{
    if (oldValue.empty()) {
        return text;
    }
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    for (std::size_t found = text.find(oldValue); found != std::string::npos;
         found = text.find(oldValue, position)) {
        result.append(text, position, found - position);
        result += newValue;
        position = found + oldValue.size();
    }
    result.append(text, position);
    return result;
}

std::vector<char> String::ToCharArray(const std::string& text)
{
    return std::vector<char>(text.begin(), text.end());
}

std::vector<char> String::ToCharArray(const std::string& text, int startIndex, int length)
{
    if (!isRangeInside(text, startIndex, length)) {
        throwOutOfRange("index", "String::ToCharArray: index out of range");
    }
    const auto first = text.begin() + startIndex;
    return std::vector<char>(first, first + length);
}

std::vector<std::string> String::Split(const std::string& text, char ch)
{
    return splitAtBytes(text, [ch](char c) { return c == ch; });
}

std::vector<std::string> String::Split(const std::string& text, char ch, StringSplitOptions options)
{
    return applySplitOptions(Split(text, ch), options);
}

std::vector<std::string> String::Split(const std::string& text, const std::vector<char>& set)
{
    return splitAtBytes(text, ByteSet(set));
}

std::vector<std::string> String::Split(const std::string& text, const std::string& separator)
{
    if (separator.empty()) {
        return {text};
    }
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    for (std::size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, pieceStart)) {
        pieces.push_back(text.substr(pieceStart, found - pieceStart));
        pieceStart = found + separator.size();
    }
    pieces.push_back(text.substr(pieceStart));
    return pieces;
}

std::vector<std::string> String::Split(
    const std::string& text, const std::string& separator, StringSplitOptions options)
{
    return applySplitOptions(Split(text, separator), options);
}

std::string String::Join(const std::string& separator, const std::vector<std::string>& strings)
{
    if (strings.empty()) {
        return {};
    }
    std::size_t total = separator.size() * (strings.size() - 1);
    for (const auto& piece : strings) {
        total += piece.size();
    }
    std::string joined;
    joined.reserve(total);
    for (std::size_t i = 0; i < strings.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += strings[i];
    }
    return joined;
}

std::string String::Join(char separator, const std::vector<std::string>& strings)
{
    return Join(std::string(1, separator), strings);
}

std::string String::Join(const std::string& separator, const std::vector<int>& integers)
{
    return joinNumbers(separator, integers, [](int number) { return std::to_string(number); });
}

std::string String::Join(const std::string& separator, const std::vector<double>& doubles)
{
    return joinNumbers(separator, doubles, fixedSixDecimals);
}

std::string String::Concat(const std::string& a, const std::string& b)
{
    return concatenated({a, b});
}

std::string String::Concat(const std::string& a, const std::string& b, const std::string& c)
{
    return concatenated({a, b, c});
}

std::string String::Concat(const std::string& a, const std::string& b, const std::string& c, const std::string& d)
{
    return concatenated({a, b, c, d});
}

std::string String::Concat(const std::vector<std::string>& strings)
{
    return Join(Empty, strings);
}

}  // namespace System
