#pragma once

#include "runtime/AppContext.h"
#include "runtime/DateTime.h"
#include "runtime/ILocalTimeZone.h"
#include "runtime/tests/AppContextSupport.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace DateTimeTestSupport {

// A zone with one fixed offset that records the readings it was asked about.
class FixedOffsetZone : public System::ILocalTimeZone {
public:
    explicit FixedOffsetZone(long long offsetTicks) : offset(offsetTicks) {}

    System::TimeSpan GetUtcOffset(const System::DateTime& localTime) const override
    {
        localQuestions.push_back(localTime);
        return offset;
    }

    System::TimeSpan offset;
    mutable std::vector<System::DateTime> localQuestions;
};

// Same, but it also answers for UTC readings, with a different offset.
class TwoOffsetZone : public FixedOffsetZone {
public:
    TwoOffsetZone(long long localOffsetTicks, long long universalOffsetTicks)
        : FixedOffsetZone(localOffsetTicks), universalOffset(universalOffsetTicks)
    {
    }

    System::TimeSpan GetUtcOffsetFromUniversalTime(const System::DateTime& universalTime) const override
    {
        universalQuestions.push_back(universalTime);
        return universalOffset;
    }

    System::TimeSpan universalOffset;
    mutable std::vector<System::DateTime> universalQuestions;
};

// Sets TZ for the process while alive; the zone of the machine running the
// tests is unknown.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
    {
        environment_.Set("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        environment_.Restore();
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    VraTest::ScopedEnvironment environment_;
};

// Argument messages in the modern form, whatever an earlier test left set.
class ModernArgumentMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        System::AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
    }

    VraTest::ScopedAppContext appContext_;
};

template <typename E>
std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& e) {
        return e.getMessageProperty();
    }
    return "(no exception)";
}

constexpr long long ticksPerHour = 36000000000;
constexpr long long ticksPerMinute = 600000000;

inline System::TimeSpan minutes(long long count)
{
    return System::TimeSpan(count * ticksPerMinute);
}

}  // namespace DateTimeTestSupport
