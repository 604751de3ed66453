#include "runtime/ZoneRules.h"

#include <ctime>

namespace System::detail {

namespace {

// The process's own zone, read through the C library so that TZ settings of
// every form (zone names and POSIX rule strings) and /etc/localtime are honoured.
class CurrentZoneRules final : public ZoneRules {
public:
    std::optional<ZoneReading> AtUniversal(long long unixSeconds) const override
    {
        // localtime_r, unlike localtime, need not notice a changed TZ by itself.
        tzset();
        const std::time_t instant = static_cast<std::time_t>(unixSeconds);
        std::tm parts{};
        if (localtime_r(&instant, &parts) == nullptr) {
            return std::nullopt;
        }
        return ZoneReading{parts.tm_gmtoff, parts.tm_isdst > 0, parts.tm_zone != nullptr ? parts.tm_zone : ""};
    }
};

}  // namespace

const ZoneRules& ZoneRules::Current()
{
    static const CurrentZoneRules rules;
    return rules;
}

}  // namespace System::detail
