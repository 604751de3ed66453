// Composite formats and the standard and custom number formats. Input: a byte
// choosing the argument types, eight bytes of value, then the format text.
#include "fuzz/FuzzInput.h"
#include "runtime/Double.h"
#include "runtime/FormatException.h"
#include "runtime/Int32.h"
#include "runtime/NotSupportedException.h"
#include "runtime/OutOfMemoryException.h"
#include "runtime/Single.h"
#include "runtime/String.h"
#include "runtime/TimeSpan.h"

#include <cstring>
#include <string>

namespace {

using System::String;

template <typename Write>
void writeRefusingOnlyBadFormats(Write&& write)
{
    try {
        (void)write();
    } catch (const System::FormatException&) {
    } catch (const System::NotSupportedException&) {
        // Quoting, sections and the other custom constructs that are not offered.
    } catch (const System::OutOfMemoryException&) {
        // A field width that cannot be padded.
    }
}

// Precisions and widths run up to about two thousand million, and the text
// grows with them as intended; past six digits a run only measures the allocator.
bool hasHugeNumber(const std::string& format)
{
    std::size_t run = 0;
    for (const char c : format) {
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run > 6) {
            return true;
        }
    }
    return false;
}

double doubleFromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float floatFromBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.takeByte();
    const std::uint64_t bits = input.takeUInt64();
    const std::string format = input.takeRest();
    if (hasHugeNumber(format)) {
        return 0;
    }

    const auto asInt = static_cast<int>(static_cast<std::uint32_t>(bits));
    const auto asLong = static_cast<long long>(bits);
    const double asDouble = doubleFromBits(bits);
    const float asFloat = floatFromBits(static_cast<std::uint32_t>(bits));

    writeRefusingOnlyBadFormats([&] { return System::Int32::ToString(asInt, format); });
    writeRefusingOnlyBadFormats([&] { return System::Double::ToString(asDouble, format); });
    writeRefusingOnlyBadFormats([&] { return System::Single::ToString(asFloat, format); });
    writeRefusingOnlyBadFormats([&] { return System::TimeSpan(asLong).ToString(format); });

    switch (choice % 6) {
    case 0: writeRefusingOnlyBadFormats([&] { return String::Format(format, asInt); }); break;
    case 1: writeRefusingOnlyBadFormats([&] { return String::Format(format, asLong, asInt); }); break;
    case 2: writeRefusingOnlyBadFormats([&] { return String::Format(format, asDouble, asInt); }); break;
    case 3: writeRefusingOnlyBadFormats([&] { return String::Format(format, asFloat, asFloat); }); break;
    case 4: writeRefusingOnlyBadFormats([&] { return String::Format(format, std::string("text"), asDouble); }); break;
    default: writeRefusingOnlyBadFormats([&] { return String::Format(format, System::TimeSpan(asLong)); }); break;
    }
    return 0;
}
