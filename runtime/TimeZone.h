#pragma once

#include "runtime/ILocalTimeZone.h"

#include <string>

namespace System {

class DateTime;

// A time zone that can also say whether a reading falls in daylight-saving time
// and name its two halves.
class TimeZone : public ILocalTimeZone {
public:
    // The system's own zone. Its names and base offset are those of
    // TimeZoneInfo::Local(), fixed at first use; every offset is asked of the
    // system's rules for the date in question. Never null.
    static const TimeZone* CurrentTimeZone();

    // Utc readings are never daylight-saving time.
    virtual bool IsDaylightSavingTime(const DateTime& dateTime) const = 0;
    virtual const std::string& getStandardNameProperty() const = 0;
    virtual const std::string& getDaylightNameProperty() const = 0;
};

}  // namespace System
