#pragma once

#include "runtime/TimeSpan.h"

namespace System {

class DateTime;

// A local time zone, as far as dates need one: how far local time runs ahead
// of UTC at a given moment.
class ILocalTimeZone {
public:
    virtual ~ILocalTimeZone() = default;

    // The offset at the moment whose local reading is `localTime`.
    virtual TimeSpan GetUtcOffset(const DateTime& localTime) const = 0;

    // The offset at the moment whose UTC reading is `universalTime`. A zone that
    // knows no better reads the UTC value as if it were local.
    virtual TimeSpan GetUtcOffsetFromUniversalTime(const DateTime& universalTime) const
    {
        return GetUtcOffset(universalTime);
    }
};

}  // namespace System
