#pragma once

#include "runtime/TimeSpan.h"

#include <memory>
#include <optional>
#include <string>

namespace System::detail {

// What a zone's clock shows at one instant.
struct ZoneReading {
    long long offsetSeconds = 0;  // ahead of UTC
    bool isDaylight = false;      // as the zone data flags it (negative daylight saving included)
    std::string abbreviation;     // "CET", "CEST", "IST", ... empty when the data has none
};

// Offsets leave this layer in whole minutes, as dates and offsets count them;
// old local mean times lose their seconds (cut toward zero), the same way in
// both directions of a conversion.
TimeSpan wholeMinuteOffset(const ZoneReading& reading);

// One calendar year of a zone's rules, sampled twice a month. Standard time is the
// reading with the smallest offset of the year; daylight time, present only when
// the data flags daylight saving and the offset changes within the year, the one
// with the largest. Reading by offset rather than by flag keeps zones whose data
// flags the winter half as daylight saving (Europe/Dublin) the right way round.
struct ZoneYear {
    ZoneReading standard;
    std::optional<ZoneReading> daylight;
};

// The operating system's rules of one time zone. Instants and clock readings are
// whole seconds from 1970-01-01 00:00:00. Every question is asked of the system
// afresh; empty answers mean the system could not tell.
class ZoneRules {
public:
    virtual ~ZoneRules() = default;

    // Rules of the process's own zone: the TZ variable, else /etc/localtime, as the
    // C library's local time reads them.
    static const ZoneRules& Current();
    // Rules of the IANA zone whose file lies in /usr/share/zoneinfo; null when the
    // identifier is not a plain zone name or the zone is absent or unreadable.
    static std::unique_ptr<const ZoneRules> FindNamed(const std::string& ianaId);

    virtual std::optional<ZoneReading> AtUniversal(long long unixSeconds) const = 0;

    // The reading in force at a local clock reading. A reading that occurs twice
    // (clocks turned back) takes the earlier instant, that is the offset in force
    // before the change; one that never occurs (clocks turned forward) also takes
    // the offset in force before the change.
    std::optional<ZoneReading> AtLocal(long long localSeconds) const;

    std::optional<ZoneYear> ForYear(int year) const;
};

}  // namespace System::detail
