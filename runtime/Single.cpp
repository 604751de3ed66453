#include "runtime/Single.h"

#include "runtime/FloatingPointText.h"

#include <cmath>

namespace System {

std::string Single::ToString(float value)
{
    return detail::shortestRoundTripText(value, detail::invariantNonFiniteSpelling);
}

std::string Single::ToString(float value, const std::string& format)
{
    if (format.empty() || !std::isfinite(value)) {
        return ToString(value);
    }
    return detail::formatFiniteFloatingPoint(static_cast<double>(value), ToString(value), format);
}

}  // namespace System
