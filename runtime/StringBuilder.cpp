#include "runtime/StringBuilder.h"

#include "runtime/ArgumentChecks.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/String.h"

#include <array>
#include <charconv>
#include <cstring>

namespace System::Text {

namespace {

// Integers in plain decimal. Floating-point numbers without a format come out
// in the shortest round-trip form, plain or with an exponent, whichever is shorter.
template <typename Number>
std::string numberText(Number number)
{
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

StringBuilder::StringBuilder(const std::string& value)
    : content_(value)
{
}

StringBuilder& StringBuilder::Append(const std::string& value)
{
    content_ += value;
    return *this;
}

StringBuilder& StringBuilder::Append(const char* text)
{
    if (text != nullptr) {
        content_ += text;
    }
    return *this;
}

StringBuilder& StringBuilder::Append(char ch)
{
    content_ += ch;
    return *this;
}

StringBuilder& StringBuilder::Append(bool flag)
{
    content_ += flag ? "True" : "False";
    return *this;
}

StringBuilder& StringBuilder::Append(int number)
{
    return Append(static_cast<long long>(number));
}

StringBuilder& StringBuilder::Append(long number)
{
    return Append(static_cast<long long>(number));
}

StringBuilder& StringBuilder::Append(long long number)
{
    content_ += numberText(number);
    return *this;
}

StringBuilder& StringBuilder::Append(double number)
{
    content_ += numberText(number);
    return *this;
}

StringBuilder& StringBuilder::Append(float number)
{
    content_ += numberText(number);
    return *this;
}

StringBuilder& StringBuilder::Append(char ch, int repeatCount)
{
    detail::RequireNonNegativeNumber(repeatCount, "repeatCount");
    content_.append(static_cast<std::size_t>(repeatCount), ch);
    return *this;
}

StringBuilder& StringBuilder::AppendLine()
{
    content_ += '\n';
    return *this;
}

StringBuilder& StringBuilder::AppendLine(const std::string& value)
{
    content_ += value;
    content_ += '\n';
    return *this;
}

StringBuilder& StringBuilder::Insert(int index, const std::string& value)
{
    if (index < 0 || index > getLengthProperty()) {
        throw ArgumentOutOfRangeException("index", "Index must be within the bounds of the StringBuilder.");
    }
    content_.insert(static_cast<std::size_t>(index), value);
    return *this;
}

StringBuilder& StringBuilder::Remove(int startIndex, int count)
{
    detail::RequireNonNegativeNumber(startIndex, "startIndex");
    detail::RequireNonNegativeNumber(count, "count");
    if (count > getLengthProperty() - startIndex) {
        throw ArgumentOutOfRangeException("count", "Index and count must refer to a location within the string.");
    }
    content_.erase(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count));
    return *this;
}

StringBuilder& StringBuilder::Replace(const std::string& oldValue, const std::string& newValue)
{
    if (oldValue.empty()) {
        throw ArgumentException("The value cannot be an empty string.", "oldValue");
    }
    content_ = String::Replace(content_, oldValue, newValue);
    return *this;
}

void StringBuilder::Clear()
{
    content_.clear();
}

int StringBuilder::getLengthProperty() const
{
    return static_cast<int>(content_.size());
}

void StringBuilder::setLengthProperty(int value)
{
    detail::RequireNonNegativeNumber(value, "value");
    content_.resize(static_cast<std::size_t>(value), '\0');
}

bool StringBuilder::Empty() const
{
    return content_.empty();
}

std::string StringBuilder::ToString() const
{
    return content_;
}

void StringBuilder::CopyTo(
    int sourceIndex, char* destination, int destinationLength, int destinationIndex, int count) const
{
    if (destination == nullptr) {
        throw ArgumentNullException("destination");
    }
    detail::RequireNonNegativeNumber(count, "count");
    detail::RequireNonNegativeNumber(destinationIndex, "destinationIndex");
    detail::RequireNonNegativeNumber(destinationLength, "destinationLength");
    const int length = getLengthProperty();
    if (sourceIndex < 0 || sourceIndex > length) {
        throw ArgumentOutOfRangeException("sourceIndex",
            "Index was out of range. Must be non-negative and less than or equal to the length of the StringBuilder.");
    }
    if (sourceIndex > length - count) {
        throw ArgumentException("sourceIndex was greater than the length of the source StringBuilder minus count.");
    }
    if (destinationIndex > destinationLength - count) {
        throw ArgumentException("Offset and length were out of bounds for the destination array, or count is "
                                "greater than the number of elements from destinationIndex to the end of the "
                                "destination array.");
    }
    if (count > 0) {
        std::memmove(destination + destinationIndex, content_.data() + sourceIndex, static_cast<std::size_t>(count));
    }
}

}  // namespace System::Text
