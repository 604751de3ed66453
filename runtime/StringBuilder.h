#pragma once

#include <string>

namespace System::Text {

// A growable UTF-8 text buffer. Positions and counts are bytes; lines end with
// a single line feed. Modifying operations return the builder so calls chain.
class StringBuilder {
public:
    StringBuilder() = default;
    explicit StringBuilder(const std::string& value);

    StringBuilder& Append(const std::string& value);
    // A null pointer appends nothing.
    StringBuilder& Append(const char* text);
    StringBuilder& Append(char ch);
    StringBuilder& Append(bool flag);
    StringBuilder& Append(int number);
    StringBuilder& Append(long number);
    StringBuilder& Append(long long number);
    // The shortest text that reads back as the same value of the number's own type.
    StringBuilder& Append(double number);
    StringBuilder& Append(float number);
    StringBuilder& Append(char ch, int repeatCount);
    StringBuilder& AppendLine();
    StringBuilder& AppendLine(const std::string& value);
    StringBuilder& Insert(int index, const std::string& value);
    StringBuilder& Remove(int startIndex, int count);
    // Left to right; replaced text is never searched again.
    StringBuilder& Replace(const std::string& oldValue, const std::string& newValue);
    void Clear();

    int getLengthProperty() const;
    // Lengthening pads with zero bytes.
    void setLengthProperty(int value);
    bool Empty() const;
    std::string ToString() const;
    void CopyTo(int sourceIndex, char* destination, int destinationLength, int destinationIndex, int count) const;

private:
    std::string content_;
};

}  // namespace System::Text
