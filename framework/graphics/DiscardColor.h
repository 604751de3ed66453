#pragma once

#include "framework/math/Color.h"

namespace Microsoft::Xna::Framework::Graphics {

// What a surface whose contents need not be kept is filled with.
inline const Color kDiscardColor(68, 34, 136, 255);

}  // namespace Microsoft::Xna::Framework::Graphics
