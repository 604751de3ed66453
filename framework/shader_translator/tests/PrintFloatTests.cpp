#include "framework/shader_translator/vrashader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

float floatFromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

uint32_t bitsOfFloat(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

std::string printed(float value)
{
    char text[64];
    const size_t length = VRASHADER_printFloat(text, sizeof(text), value);
    EXPECT_EQ(length, std::strlen(text));
    return text;
}

struct FloatTextCase {
    uint32_t bits;
    const char* text;
};

TEST(PrintFloat, KnownValues)
{
    const FloatTextCase cases[] = {
        {0x4C47AF44, "52346128.0"},  // the halfway decimal 52346130 is excluded
        {bitsOfFloat(1e9f), "1.0e9"},
        {0x00000001, "1.0e-45"},
        {bitsOfFloat(1.0f), "1.0"},
        {bitsOfFloat(0.5f), "0.5"},
        {bitsOfFloat(0.1f), "0.1"},
        {bitsOfFloat(100.0f), "100.0"},
        {bitsOfFloat(100000000.0f), "100000000.0"},
        {bitsOfFloat(0.0001f), "0.0001"},
        {bitsOfFloat(0.00001f), "1.0e-5"},
        {bitsOfFloat(0.00012345f), "0.00012345"},
        {0x7F7FFFFF, "3.4028235e38"},
        {0x00800000, "1.1754944e-38"},
        {bitsOfFloat(-2.5f), "-2.5"},
        {bitsOfFloat(1.5e-10f), "1.5e-10"},
        {bitsOfFloat(123456789.0f), "123456790.0"},
        {bitsOfFloat(16777217.0f), "16777216.0"},
        {bitsOfFloat(1234.5678f), "1234.5677"},
        {bitsOfFloat(123456780.0f), "123456784.0"},  // the 8-digit candidate sits on the interval's end
        {bitsOfFloat(0.0001f) - 1, "9.999999e-5"},
        {bitsOfFloat(1e9f) - 1, "999999940.0"},
        {0xAD40B19D, "-1.09533745e-11"},
        {bitsOfFloat(2991608.75f), "2991608.8"},  // equally near ...7 and ...8: the even digit
        {0x00000000, "0.0"},
        {0x80000000, "-0.0"},
        {0xFFC00000, "nan"},
        {0x7F800001, "nan"},
        {0x7F800000, "inf"},
        {0xFF800000, "-inf"},
    };
    for (const FloatTextCase& c : cases) {
        EXPECT_EQ(printed(floatFromBits(c.bits)), c.text) << std::hex << c.bits;
    }
}

TEST(PrintFloat, ShortCapacityTruncatesButReportsFullLength)
{
    char text[8] = "xxxxxxx";
    EXPECT_EQ(VRASHADER_printFloat(text, 3, 1.0e10f), 6u);
    EXPECT_STREQ(text, "1.");
    EXPECT_EQ(VRASHADER_printFloat(text, 0, 1.0e10f), 6u);
    EXPECT_STREQ(text, "1.");
}

// Significant digits of a printed finite value (sign, point, zeros of the
// plain form and exponent left out).
int significantDigits(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (c == 'e') {
            break;
        }
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    const size_t first = digits.find_first_not_of('0');
    const size_t last = digits.find_last_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(last - first + 1);
}

// True when the decimal lies strictly between the midpoints to the two
// neighbouring floats of value.
bool insideOpenInterval(const char* decimal, float value)
{
    const double parsed = std::strtod(decimal, nullptr);
    const double exact = value;
    const double below = std::nextafter(value, 0.0f);
    const double above = std::nextafter(value, INFINITY);
    const double lowEnd = (exact + below) / 2;
    const double highEnd = std::isinf(above) ? exact + (exact - below) / 2 : (exact + above) / 2;
    return parsed > lowEnd && parsed < highEnd;
}

struct ReferenceDecimal {
    int digits;
    double value;
};

// The fewest significant digits of any decimal inside the interval, and the
// one of those nearest to the value: both n-digit neighbours of the exact
// value are tried for each n.
ReferenceDecimal referenceShortest(float value)
{
    for (int count = 1; count <= 9; ++count) {
        char text[64];
        std::snprintf(text, sizeof(text), "%.*e", count - 1, static_cast<double>(value));
        const double rounded = std::strtod(text, nullptr);
        const int exponent = std::atoi(std::strchr(text, 'e') + 1);
        const double step = std::pow(10.0, exponent - count + 1);
        bool found = false;
        double nearest = 0;
        for (double candidate : {rounded, rounded - step, rounded + step}) {
            char candidateText[64];
            std::snprintf(candidateText, sizeof(candidateText), "%.*e", count - 1, candidate);
            const double exact = std::strtod(candidateText, nullptr);
            if (insideOpenInterval(candidateText, value) &&
                (!found || std::fabs(exact - value) < std::fabs(nearest - value))) {
                nearest = exact;
                found = true;
            }
        }
        if (found) {
            return {count, nearest};
        }
    }
    return {0, 0};
}

TEST(PrintFloat, RandomPatternsAreShortestAndReadBack)
{
    std::mt19937 generator(20240611);
    for (int i = 0; i < 20000; ++i) {
        const uint32_t bits = generator() & 0x7FFFFFFF;
        const float value = floatFromBits(bits);
        if (!std::isfinite(value) || value == 0.0f) {
            continue;
        }
        const std::string text = printed(value);
        ASSERT_EQ(bitsOfFloat(std::strtof(text.c_str(), nullptr)), bits) << text;
        ASSERT_TRUE(insideOpenInterval(text.c_str(), value)) << text;
        const ReferenceDecimal reference = referenceShortest(value);
        ASSERT_EQ(significantDigits(text), reference.digits) << text << " bits " << std::hex << bits;
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), reference.value) << text;
        ASSERT_EQ(printed(-value), "-" + text);
    }
}

}  // namespace
