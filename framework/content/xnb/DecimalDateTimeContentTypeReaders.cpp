#include "framework/content/xnb/DecimalDateTimeContentTypeReaders.h"

#include "framework/content/xnb/NullableReader.h"
#include "runtime/ArgumentException.h"
#include "runtime/DateTimeKind.h"
#include "runtime/TimeZone.h"

#include <cstdint>

namespace VRA::Internal::Xnb {

System::Decimal ReadXnbDecimal(Microsoft::Xna::Framework::Content::ContentReader& input)
{
    const int low = input.ReadInt32();
    const int middle = input.ReadInt32();
    const int high = input.ReadInt32();
    const auto flags = static_cast<std::uint32_t>(input.ReadInt32());
    if ((flags & 0x7F00FFFFu) != 0 || (flags & 0x00FF0000u) > 0x001C0000u) {
        throw System::ArgumentException(
            "Decimal byte array constructor requires an array of length four containing valid decimal bytes.");
    }
    const bool negative = (flags & 0x80000000u) != 0;
    return System::Decimal(low, middle, high, negative, static_cast<unsigned char>(flags >> 16));
}

System::DateTime ReadXnbDateTime(Microsoft::Xna::Framework::Content::ContentReader& input)
{
    const unsigned long long word = input.ReadUInt64();
    const auto ticks = static_cast<long long>(word & 0x3FFFFFFFFFFFFFFFull);
    const auto kind = static_cast<System::DateTimeKind>(word >> 62);
    if (kind == System::DateTimeKind::Local) {
        return System::DateTime(ticks, System::DateTimeKind::Utc).ToLocalTime(*System::TimeZone::CurrentTimeZone());
    }
    return System::DateTime(ticks, kind);
}

System::TimeSpan ReadXnbTimeSpan(Microsoft::Xna::Framework::Content::ContentReader& input)
{
    return System::TimeSpan(input.ReadInt64());
}

void RegisterDecimalDateTimeXnbReaders()
{
    RegisterValueReader<DecimalReader>(BuiltInReaderName("DecimalReader"), "System.Decimal");
    RegisterValueReader<TimeSpanReader>(BuiltInReaderName("TimeSpanReader"), "System.TimeSpan");
    RegisterValueReader<DateTimeReader>(BuiltInReaderName("DateTimeReader"), "System.DateTime");
    RegisterNullableXnbReader<System::Decimal>("System.Decimal", BuiltInReaderName("DecimalReader"));
    RegisterNullableXnbReader<System::TimeSpan>("System.TimeSpan", BuiltInReaderName("TimeSpanReader"));
    RegisterNullableXnbReader<System::DateTime>("System.DateTime", BuiltInReaderName("DateTimeReader"));
}

}  // namespace VRA::Internal::Xnb
