// Date and time reading, lenient and exact, for DateTime and DateTimeOffset.
// Input: a byte of styles, a byte choosing the zone offset, then the pattern
// up to a line feed and the text after it.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/ArgumentException.h"
#include "runtime/CultureInfo.h"
#include "runtime/DateTime.h"
#include "runtime/DateTimeOffset.h"
#include "runtime/DateTimeStyles.h"
#include "runtime/FormatException.h"
#include "runtime/ILocalTimeZone.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using VRA::Fuzz::requireThat;
using System::DateTime;
using System::DateTimeOffset;
using System::Globalization::DateTimeStyles;

// A zone with one offset, so that results never depend on the machine.
class DateFuzzFixedZone : public System::ILocalTimeZone {
public:
    explicit DateFuzzFixedZone(long long offsetTicks) : offset_(offsetTicks) {}

    System::TimeSpan GetUtcOffset(const DateTime&) const override { return offset_; }

private:
    System::TimeSpan offset_;
};

constexpr long long ticksPerQuarterHour = 9'000'000'000LL;

const System::IFormatProvider* providerFor(std::uint8_t choice)
{
    static const System::Globalization::CultureInfo german("de-DE");
    return choice % 2 == 0 ? nullptr : &german;
}

void lenientDateTime(const std::string& text)
{
    DateTime tried;
    const bool accepted = DateTime::TryParse(text, tried);
    try {
        const DateTime parsed = DateTime::Parse(text);
        requireThat(accepted && parsed == tried);
    } catch (const System::FormatException&) {
        requireThat(!accepted);
        return;
    }
    // The round-trip pattern reads back what it wrote.
    DateTime again;
    requireThat(DateTime::TryParseExact(tried.ToString("o"), "o", again) && again == tried);
}

// Any pattern may be refused by the writer, but only with FormatException.
template <typename Value>
void writeWithPattern(const Value& value, const std::string& format)
{
    try {
        (void)value.ToString(format);
    } catch (const System::FormatException&) {
    }
}

void lenientDateTimeOffset(const std::string& text)
{
    DateTimeOffset tried;
    const bool accepted = DateTimeOffset::TryParse(text, tried);
    try {
        const DateTimeOffset parsed = DateTimeOffset::Parse(text);
        requireThat(accepted && parsed.getTicksProperty() == tried.getTicksProperty());
    } catch (const System::FormatException&) {
        requireThat(!accepted);
    }
}

void exactDateTime(const std::string& text, const std::string& format, const System::IFormatProvider* provider,
    DateTimeStyles styles, const System::ILocalTimeZone* zone)
{
    try {
        DateTime tried;
        const bool accepted = DateTime::TryParseExact(text, format, provider, styles, tried, zone);
        try {
            const DateTime parsed = DateTime::ParseExact(text, format, provider, styles, zone);
            requireThat(accepted && parsed == tried);
        } catch (const System::FormatException&) {
            requireThat(!accepted);
        }
        if (accepted) {
            writeWithPattern(tried, format);
        }
        (void)DateTime::TryParseExact(text, std::vector<std::string>{"o", format, "yyyy"}, provider, styles, tried, zone);
    } catch (const System::ArgumentException&) {
        // Refused style combinations, or a conversion without a zone.
    }
}

void exactDateTimeOffset(const std::string& text, const std::string& format,
    const System::IFormatProvider* provider, DateTimeStyles styles, const System::ILocalTimeZone* zone)
{
    try {
        DateTimeOffset tried;
        const bool accepted = DateTimeOffset::TryParseExact(text, format, provider, styles, tried, zone);
        try {
            const DateTimeOffset parsed = DateTimeOffset::ParseExact(text, format, provider, styles, zone);
            requireThat(accepted && parsed.getTicksProperty() == tried.getTicksProperty());
        } catch (const System::FormatException&) {
            requireThat(!accepted);
        }
        if (accepted) {
            writeWithPattern(tried, format);
        }
    } catch (const System::ArgumentException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The lenient offset reader falls back to the machine's zone.
    setenv("TZ", "UTC", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const auto styles = static_cast<DateTimeStyles>(input.takeByte());
    const std::uint8_t zoneChoice = input.takeByte();
    const std::string format = input.takeLine();
    const std::string text = input.takeRest();

    // Offsets from -14 to +17.75 hours, and sometimes no zone at all.
    const DateFuzzFixedZone zone((static_cast<int>(zoneChoice % 128) - 56) * ticksPerQuarterHour);
    const System::ILocalTimeZone* zoneOrNull = zoneChoice >= 128 ? nullptr : &zone;
    const System::IFormatProvider* provider = providerFor(zoneChoice);

    lenientDateTime(text);
    lenientDateTimeOffset(text);
    exactDateTime(text, format, provider, styles, zoneOrNull);
    exactDateTimeOffset(text, format, provider, styles, zoneOrNull);
    return 0;
}
