#pragma once

#include <cstdint>

namespace VRA::Internal::Graphics {

// A float coordinate as whole pixels: toward zero, non-finite values give 0 and
// values beyond the int range saturate.
std::int32_t TruncateToPixel(float value);

}  // namespace VRA::Internal::Graphics
