#pragma once

#include <FAudioFX.h>

#include <array>

namespace VRA::Internal::Audio {

// The 22 XACT reverb parameters in XACT order.
using ReverbParameters = std::array<float, 22>;

// Checks every value against its XACT range and fills FAudio's reverb
// parameters; throws std::runtime_error "XACT: invalid reverb parameter".
FAudioFXReverbParameters MapReverbParameters(const ReverbParameters& parameters);

}  // namespace VRA::Internal::Audio
