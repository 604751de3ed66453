#pragma once

#include <string>

namespace System::detail {

// What a custom numeric format (placeholders 0 and #, ".", ",") asks of the digits.
struct CustomNumericFormat {
    unsigned long long maxDecimals = 0;
    // 1-based position of the last "0" among the fraction placeholders; 0 when none.
    unsigned long long minDecimals = 0;
    bool hasDecimalPoint = false;
    bool useGrouping = false;
};

// Throws NotSupportedException for quoting, escapes, sections, percent and exponent forms.
CustomNumericFormat parseCustomNumericFormat(const std::string& format);

// Splits a default number text ("-1.5", "1e+20", "1.5e-07") into sign and plain digit strings;
// the integer digits carry no leading zeros.
void splitDecimalText(
    const std::string& text, bool& negative, std::string& integerDigits, std::string& fractionDigits);

// Rounds half up on the decimal digits, to `decimals` fraction digits.
void roundDecimalDigits(std::string& integerDigits, std::string& fractionDigits, unsigned long long decimals);

std::string emitCustomNumeric(bool negative, const std::string& integerDigits, std::string fractionDigits,
    const std::string& format, const CustomNumericFormat& scanned);

// The whole pipeline: scan `format`, then lay the digits of `defaultText` into it.
std::string applyCustomNumericFormat(const std::string& format, const std::string& defaultText);

}  // namespace System::detail
