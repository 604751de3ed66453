#pragma once

#include <string>
#include <string_view>

namespace System::detail {

// How a caller spells the values that have no digits.
struct NonFiniteSpelling {
    std::string_view nan;
    std::string_view negativeNan;
    std::string_view positiveInfinity;
    std::string_view negativeInfinity;
};

inline constexpr NonFiniteSpelling invariantNonFiniteSpelling{"NaN", "NaN", "Infinity", "-Infinity"};

// Shortest text that reads back as the same value, in plain or exponent notation,
// whichever is shorter (plain on a tie).
std::string shortestRoundTripText(double value, const NonFiniteSpelling& spelling);
std::string shortestRoundTripText(float value, const NonFiniteSpelling& spelling);

// Correctly rounded notations of a finite value's exact binary value, ties to even;
// any precision is accepted.
std::string fixedPointText(double value, unsigned long long decimals);
// The exponent keeps its sign and at least two digits; `exponentLetter` is 'e' or 'E'.
std::string exponentText(double value, unsigned long long decimals, char exponentLetter);
// The C library's %g: trailing fraction zeros dropped, exponent form below 1e-4 or from
// 10^significantDigits on. `significantDigits` is at least 1.
std::string generalText(double value, unsigned long long significantDigits);

// "," before every group of three digits of the integer part: -1234567.89 gives -1,234,567.89.
std::string insertGroupSeparators(const std::string& text);
// Widens a one- or two-digit exponent to three digits: 1.5e+03 gives 1.5e+003.
std::string padExponentToThreeDigits(std::string text);

// Standard and custom format strings shared by doubles and floats. `exactValue` is the finite
// value (a float widened exactly), `defaultText` its own shortest text; `format` is not empty.
std::string formatFiniteFloatingPoint(double exactValue, const std::string& defaultText, const std::string& format);

}  // namespace System::detail
