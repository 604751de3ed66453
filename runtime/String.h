#pragma once

#include "runtime/StringComparison.h"
#include "runtime/StringSplitOptions.h"

#include <string>
#include <vector>

namespace System {

class TimeSpan;

// Text operations on UTF-8 held in standard strings. Nothing here decodes
// UTF-8: positions, lengths and counts are byte counts, white space is the
// bytes 9 to 13 and 32, and case mapping touches only the ASCII letters.
// A search that finds nothing returns -1.
class String {
public:
    String() = delete;

    static const std::string Empty;

    // Emptiness and white space.
    static bool IsEmpty(const std::string& text);
    static bool IsNullOrEmpty(const std::string& text);
    static bool IsNullOrWhiteSpace(const std::string& text);

    // Prefix, suffix and containment.
    static bool StartsWith(const std::string& text, const std::string& value);
    static bool StartsWith(const std::string& text, char c);
    static bool StartsWith(const std::string& text, const std::string& value, StringComparison kind);
    static bool EndsWith(const std::string& text, const std::string& value);
    static bool EndsWith(const std::string& text, char c);
    static bool EndsWith(const std::string& text, const std::string& value, StringComparison kind);
    static bool Contains(const std::string& text, const std::string& value);
    static bool Contains(const std::string& text, char c);
    static bool Contains(const std::string& text, const std::string& value, StringComparison kind);

    // Searches.
    static int IndexOf(const std::string& text, const std::string& value);
    static int IndexOf(const std::string& text, char c);
    static int IndexOf(const std::string& text, const std::string& value, int startIndex);
    static int IndexOf(const std::string& text, char c, int startIndex);
    static int IndexOf(const std::string& text, char c, int startIndex, int count);
    // An occurrence counts when it begins inside the window, even if it ends past it.
    static int IndexOf(const std::string& text, const std::string& value, int startIndex, int count);
    static int IndexOf(const std::string& text, const std::string& value, StringComparison kind);
    static int LastIndexOf(const std::string& text, const std::string& value);
    static int LastIndexOf(const std::string& text, char c);
    static int LastIndexOf(const std::string& text, const std::string& value, int startIndex);
    static int LastIndexOf(const std::string& text, char c, int startIndex);
    static int LastIndexOf(const std::string& text, char c, int startIndex, int count);
    static int LastIndexOf(const std::string& text, const std::string& value, int startIndex, int count);
    static int LastIndexOf(const std::string& text, const std::string& value, StringComparison kind);
    static int IndexOfAny(const std::string& text, const std::vector<char>& set);
    static int LastIndexOfAny(const std::string& text, const std::vector<char>& set);

    // Comparison and hashing. Compare's result is meaningful only by its sign.
    static int Compare(const std::string& a, const std::string& b);
    static int Compare(const std::string& a, const std::string& b, bool ignoreCase);
    static int Compare(const std::string& a, const std::string& b, StringComparison kind);
    static int CompareOrdinal(const std::string& a, const std::string& b);
    static bool Equals(const std::string& a, const std::string& b);
    static bool Equals(const std::string& a, const std::string& b, bool ignoreCase);
    static bool Equals(const std::string& a, const std::string& b, StringComparison kind);
    // Stable across runs: the same bytes always hash alike.
    static int GetHashCode(const std::string& text);

    // Case mapping.
    static std::string ToUpper(const std::string& text);
    static std::string ToUpperInvariant(const std::string& text);
    static std::string ToLower(const std::string& text);
    static std::string ToLowerInvariant(const std::string& text);

    // Trimming.
    static std::string Trim(const std::string& text);
    static std::string TrimStart(const std::string& text);
    static std::string TrimEnd(const std::string& text);
    static std::string Trim(const std::string& text, const std::vector<char>& set);
    static std::string TrimStart(const std::string& text, const std::vector<char>& set);
    static std::string TrimEnd(const std::string& text, const std::vector<char>& set);

    // Filling to a width, and creation.
    static std::string PadLeft(const std::string& text, int totalWidth, char fill);
    static std::string PadLeft(const std::string& text, int totalWidth);
    static std::string PadRight(const std::string& text, int totalWidth, char fill);
    static std::string PadRight(const std::string& text, int totalWidth);
    static std::string Create(int count, char ch);

    // Cutting and editing.
    static std::string Substring(const std::string& text, int startIndex);
    static std::string Substring(const std::string& text, int startIndex, int length);
    static std::string Remove(const std::string& text, int startIndex);
    static std::string Remove(const std::string& text, int startIndex, int count);
    static std::string Insert(const std::string& text, int startIndex, const std::string& value);
    static std::string Replace(const std::string& text, char oldChar, char newChar);
    static std::string Replace(const std::string& text, const std::string& oldValue, const std::string& newValue);
    static std::vector<char> ToCharArray(const std::string& text);
    static std::vector<char> ToCharArray(const std::string& text, int startIndex, int length);

    // Splitting.
    static std::vector<std::string> Split(const std::string& text, char ch);
    static std::vector<std::string> Split(const std::string& text, char ch, StringSplitOptions options);
    static std::vector<std::string> Split(const std::string& text, const std::vector<char>& set);
    static std::vector<std::string> Split(const std::string& text, const std::string& separator);
    static std::vector<std::string> Split(
        const std::string& text, const std::string& separator, StringSplitOptions options);

    // Joining. Numbers are written without culture: integers in plain decimal,
    // doubles with six decimals.
    static std::string Join(const std::string& separator, const std::vector<std::string>& strings);
    static std::string Join(char separator, const std::vector<std::string>& strings);
    static std::string Join(const std::string& separator, const std::vector<int>& integers);
    static std::string Join(const std::string& separator, const std::vector<double>& doubles);
    static std::string Concat(const std::string& a, const std::string& b);
    static std::string Concat(const std::string& a, const std::string& b, const std::string& c);
    static std::string Concat(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
    static std::string Concat(const std::vector<std::string>& strings);

    // Composite formatting: items "{index[,width][:format]}", "{{" and "}}" for braces, invariant
    // text. Syntax errors and bad indexes throw FormatException.
    static std::string Format(const std::string& format, int arg0);
    static std::string Format(const std::string& format, long long arg0);
    static std::string Format(const std::string& format, float arg0);
    static std::string Format(const std::string& format, double arg0);
    static std::string Format(const std::string& format, bool arg0);
    static std::string Format(const std::string& format, char arg0);
    static std::string Format(const std::string& format, const std::string& arg0);
    // Keeps a string literal from choosing the bool overload.
    static std::string Format(const std::string& format, const char* arg0);
    static std::string Format(const std::string& format, const TimeSpan& arg0);
    static std::string Format(const std::string& format, int arg0, int arg1);
    static std::string Format(const std::string& format, int arg0, long long arg1);
    static std::string Format(const std::string& format, long long arg0, int arg1);
    static std::string Format(const std::string& format, long long arg0, long long arg1);
    static std::string Format(const std::string& format, int arg0, float arg1);
    static std::string Format(const std::string& format, float arg0, float arg1);
    static std::string Format(const std::string& format, int arg0, double arg1);
    static std::string Format(const std::string& format, double arg0, int arg1);
    static std::string Format(const std::string& format, double arg0, double arg1);
    static std::string Format(const std::string& format, int arg0, const std::string& arg1);
    static std::string Format(const std::string& format, const std::string& arg0, int arg1);
    static std::string Format(const std::string& format, double arg0, const std::string& arg1);
    static std::string Format(const std::string& format, const std::string& arg0, double arg1);
    static std::string Format(const std::string& format, const std::string& arg0, const std::string& arg1);
    static std::string Format(const std::string& format, int arg0, int arg1, int arg2);
    static std::string Format(
        const std::string& format, const std::string& arg0, const std::string& arg1, const std::string& arg2);
    static std::string Format(const std::string& format, const std::string& arg0, const std::string& arg1,
        const std::string& arg2, const std::string& arg3);

    // Decimal text right-aligned in `width` bytes; the fill goes in front of the sign (-7 gives 00-7).
    static std::string ToString(int value, int width, char fill);
};

}  // namespace System
