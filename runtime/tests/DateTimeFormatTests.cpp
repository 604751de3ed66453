#include "runtime/ArgumentException.h"
#include "runtime/CultureInfo.h"
#include "runtime/DateTime.h"
#include "runtime/DateTimeFormatInfo.h"
#include "runtime/FormatException.h"
#include "runtime/tests/DateTimeTestSupport.h"
#include "runtime/tests/AppContextSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace System;
using namespace System::Globalization;
using namespace DateTimeTestSupport;

namespace {

const std::string invalidSpecifier = "Format specifier was invalid.";
const std::string coreBaseOffset = "The custom time-zone offset format requires a local time zone and is not "
                                   "supported by DateTime.ToString in Core.Base.";

// 2024-03-07 05:06:09, a Thursday.
const DateTime thursday(2024, 3, 7, 5, 6, 9);

struct DateTimeFormatCase {
    const char* format;
    const char* expected;
};

TEST(DateTimeFormat, StandardLettersExpandToTheInvariantPatterns)
{
    const DateTimeFormatCase cases[] = {
        {"d", "03/07/2024"},
        {"D", "Thursday, 07 March 2024"},
        {"f", "Thursday, 07 March 2024 05:06"},
        {"F", "Thursday, 07 March 2024 05:06:09"},
        {"g", "03/07/2024 05:06"},
        {"G", "03/07/2024 05:06:09"},
        {"m", "March 07"},
        {"M", "March 07"},
        {"o", "2024-03-07T05:06:09.0000000"},
        {"O", "2024-03-07T05:06:09.0000000"},
        {"r", "Thu, 07 Mar 2024 05:06:09 GMT"},
        {"R", "Thu, 07 Mar 2024 05:06:09 GMT"},
        {"s", "2024-03-07T05:06:09"},
        {"t", "05:06"},
        {"T", "05:06:09"},
        {"u", "2024-03-07 05:06:09Z"},
        {"y", "2024 March"},
        {"Y", "2024 March"},
    };
    for (const DateTimeFormatCase& c : cases) {
        EXPECT_EQ(thursday.ToString(c.format), c.expected) << c.format;
    }
}

TEST(DateTimeFormat, OnlyTheRoundTripFormatShowsTheKind)
{
    const DateTime utc = DateTime::SpecifyKind(thursday.AddTicks(1234567), DateTimeKind::Utc);
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    EXPECT_EQ(utc.ToString("o"), "2024-03-07T05:06:09.1234567Z");
    EXPECT_EQ(local.ToString("o"), "2024-03-07T05:06:09.1234567");
    EXPECT_EQ(local.ToString("u"), "2024-03-07 05:06:09Z");
    EXPECT_EQ(local.ToString("r"), "Thu, 07 Mar 2024 05:06:09 GMT");
    EXPECT_EQ(utc.ToString("%K"), "Z");
    EXPECT_EQ(local.ToString("%K"), "");
    EXPECT_EQ(thursday.ToString("%K"), "");
}

TEST(DateTimeFormat, CustomFields)
{
    const DateTime afterMidnight(2024, 3, 7, 0, 30, 0);
    const DateTime afternoon(2024, 3, 7, 13, 0, 0);
    const DateTime fraction = thursday.AddTicks(1200000);
    struct ValueCase {
        const DateTime& value;
        const char* format;
        const char* expected;
    };
    const ValueCase cases[] = {
        {thursday, "%d", "7"},
        {thursday, "dd", "07"},
        {thursday, "ddd", "Thu"},
        {thursday, "dddd", "Thursday"},
        {thursday, "ddddd", "Thursday"},
        {thursday, "%M", "3"},
        {thursday, "MMM", "Mar"},
        {thursday, "MMMMM", "March"},
        {thursday, "%y", "24"},
        {thursday, "yyy", "24"},
        {thursday, "yyyyy", "2024"},
        {DateTime(2005, 1, 1), "%y", "05"},
        {DateTime(10, 1, 1), "yyyy", "0010"},
        {DateTime(10, 1, 1), "yy", "10"},
        {afterMidnight, "%h", "12"},
        {afterMidnight, "%H", "0"},
        {afterMidnight, "%m", "30"},
        {afternoon, "hh", "01"},
        {afternoon, "HHH", "13"},
        {thursday, "%s", "9"},
        {thursday, "sss", "09"},
        {afterMidnight, "%t", "A"},
        {afternoon, "%t", "P"},
        {afterMidnight, "tt", "AM"},
        {afternoon, "ttt", "PM"},
        {thursday, "HH:mm:ss.FFF", "05:06:09"},
        {fraction, "HH:mm:ss.FFF", "05:06:09.12"},
        {fraction, "fff", "120"},
        {fraction, "%f", "1"},
        {fraction, "fffffff", "1200000"},
        {fraction, "FFFFFFF", "12"},
        {thursday, "ss.F", "09"},
        {thursday, "'yyyy'\"MM\"yyyy", "yyyyMM2024"},
        {thursday, "'a\\b'", "a\\b"},
        {thursday, "\\d", "\\7"},
        {thursday, "%'dd'", "dd"},
        {thursday, "%x", "x"},
        {thursday, "g/:", "g/:"},
        {thursday, "KK", ""},
        {thursday, "", ""},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    }
}

TEST(DateTimeFormat, MalformedFormatsThrow)
{
    const DateTimeFormatCase cases[] = {
        {"U", "The universal full-date format requires a local time zone and is not supported by this overload."},
        {"S", invalidSpecifier.c_str()},
        {"x", invalidSpecifier.c_str()},
        {"K", invalidSpecifier.c_str()},
        {"ffffffff", invalidSpecifier.c_str()},
        {"ss.FFFFFFFF", invalidSpecifier.c_str()},
        {"'abc", invalidSpecifier.c_str()},
        {"yyyy\"MM", invalidSpecifier.c_str()},
        {"%", invalidSpecifier.c_str()},
        {"%%", invalidSpecifier.c_str()},
        {"dd%", invalidSpecifier.c_str()},
        {"zz", coreBaseOffset.c_str()},
        {"%z", coreBaseOffset.c_str()},
        {"HH zzz", coreBaseOffset.c_str()},
    };
    for (const DateTimeFormatCase& c : cases) {
        EXPECT_EQ(messageOf<FormatException>([&c] { thursday.ToString(c.format); }), c.expected) << c.format;
    }
}

TEST(DateTimeFormat, OffsetTextOfTheCustomEngine)
{
    const DateTimeFormatInfo& info = DateTimeFormatInfo::getInvariantInfoProperty();
    struct OffsetCase {
        long long offset;
        const char* format;
        const char* expected;
    };
    const long long minusFiveThirty = -(5 * ticksPerHour + 30 * ticksPerMinute);
    const OffsetCase cases[] = {
        {minusFiveThirty, "%z", "-5"},
        {minusFiveThirty, "zz", "-05"},
        {minusFiveThirty, "zzz", "-05:30"},
        {minusFiveThirty, "zzzz", "-05:30"},
        {minusFiveThirty, "%K", "-05:30"},
        {0, "%z", "+0"},
        {0, "zz", "+00"},
        {0, "zzz", "+00:00"},
        {14 * ticksPerHour, "zzz", "+14:00"},
        {-30 * 10000000LL, "zzz", "+00:00"},  // less than a minute behind
        {-ticksPerMinute, "zzz", "-00:01"},
        {ticksPerMinute * 61 + 59 * 10000000LL, "zzz", "+01:01"},
    };
    for (const OffsetCase& c : cases) {
        const TimeSpan offset(c.offset);
        EXPECT_EQ(thursday.formatCustom(c.format, info, &offset), c.expected) << c.format << " " << c.offset;
    }
    const TimeSpan plusTwo(2 * ticksPerHour);
    const DateTime utc = DateTime::SpecifyKind(thursday, DateTimeKind::Utc);
    EXPECT_EQ(utc.formatCustom("yyyy-MM-ddTHH:mm:ssK", info, &plusTwo), "2024-03-07T05:06:09+02:00");
}

class NullProvider : public IFormatProvider {
public:
    const void* GetFormat(const std::type_info&) const override { return nullptr; }
};

class ForwardingProvider : public IFormatProvider {
public:
    const void* GetFormat(const std::type_info& type) const override
    {
        asked = type == typeid(DateTimeFormatInfo);
        return asked ? &info : nullptr;
    }
    DateTimeFormatInfo info;
    mutable bool asked = false;
};

TEST(DateTimeFormat, ProvidersSupplyTheFormatInformation)
{
    const NullProvider none;
    EXPECT_EQ(thursday.ToString("D", &none), "Thursday, 07 March 2024");
    const ForwardingProvider forwarding;
    EXPECT_EQ(thursday.ToString("dddd d MMMM", &forwarding), "Thursday 7 March");
    EXPECT_TRUE(forwarding.asked);
    const DateTimeFormatInfo info;
    EXPECT_EQ(thursday.ToString("G", &info), "03/07/2024 05:06:09");
    const CultureInfo french("fr-FR");
    EXPECT_EQ(thursday.ToString("s", &french), "2024-03-07T05:06:09");
}

TEST(DateTimeFormat, PatternListOfAStandardLetter)
{
    const DateTimeFormatInfo& info = DateTimeFormatInfo::getInvariantInfoProperty();
    EXPECT_EQ(info.GetAllDateTimePatterns('U'), std::vector<std::string>{"dddd, dd MMMM yyyy HH:mm:ss"});
    EXPECT_EQ(info.GetAllDateTimePatterns('o').front().size(), 38u);
    const VraTest::ScopedAppContext appContext;
    AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
    for (char letter : {'S', 'K', 'z', '\0'}) {
        EXPECT_EQ(messageOf<ArgumentException>([&info, letter] { info.GetAllDateTimePatterns(letter); }),
            "Format specifier was invalid. (Parameter 'format')");
    }
}

}  // namespace
