#include "runtime/Double.h"

#include "runtime/FloatingPointText.h"

#include <cmath>

namespace System {

std::string Double::ToString(double value)
{
    return detail::shortestRoundTripText(value, detail::invariantNonFiniteSpelling);
}

std::string Double::ToString(double value, const std::string& format)
{
    if (format.empty() || !std::isfinite(value)) {
        return ToString(value);
    }
    return detail::formatFiniteFloatingPoint(value, ToString(value), format);
}

}  // namespace System
