#pragma once

#include "framework/content/ContentReader.h"
#include "framework/content/xnb/ValueReader.h"
#include "runtime/DateTime.h"
#include "runtime/Decimal.h"
#include "runtime/TimeSpan.h"

namespace VRA::Internal::Xnb {

// Four 32-bit words (low, middle, high, flags); ArgumentException for flags
// outside the decimal form, after all 16 bytes are read.
System::Decimal ReadXnbDecimal(Microsoft::Xna::Framework::Content::ContentReader& input);
// 62 bits of ticks under a 2-bit kind. A local value is stored as universal
// time and comes back converted to the current zone, saturating at the ends.
System::DateTime ReadXnbDateTime(Microsoft::Xna::Framework::Content::ContentReader& input);
System::TimeSpan ReadXnbTimeSpan(Microsoft::Xna::Framework::Content::ContentReader& input);

using DecimalReader = ValueReader<System::Decimal, &ReadXnbDecimal>;
using DateTimeReader = ValueReader<System::DateTime, &ReadXnbDateTime>;
using TimeSpanReader = ValueReader<System::TimeSpan, &ReadXnbTimeSpan>;

// The three readers and their nullable readers.
void RegisterDecimalDateTimeXnbReaders();

}  // namespace VRA::Internal::Xnb
