#pragma once

#include "framework/math/Matrix.h"

namespace Microsoft::Xna::Framework::Graphics {

// A right-handed perspective projection whose far plane lies at infinity.
Matrix CreateInfinitePerspectiveFieldOfViewEXT(float fieldOfView, float aspectRatio, float nearPlaneDistance);

}  // namespace Microsoft::Xna::Framework::Graphics
