#pragma once

// Write masks (x=1, y=2, z=4, w=8) and 8-bit swizzles (two bits per component).

#include "framework/shader_translator/ParseRecords.h"

namespace VRA::Shader {

inline constexpr int identitySwizzle = 0xE4;

constexpr bool writemask_xyzw(int mask) { return mask == 0xF; }
constexpr bool writemask_xyz(int mask) { return mask == 0x7; }
constexpr bool writemask_xy(int mask) { return mask == 0x3; }
constexpr bool writemask_x(int mask) { return mask == 0x1; }
constexpr bool writemask_y(int mask) { return mask == 0x2; }

constexpr int vecsize_from_writemask(int mask)
{
    return (mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1) + ((mask >> 3) & 1);
}

constexpr bool no_swizzle(int swizzle) { return swizzle == identitySwizzle; }

constexpr bool replicate_swizzle(int swizzle)
{
    const int x = swizzle & 3;
    return ((swizzle >> 2) & 3) == x && ((swizzle >> 4) & 3) == x && ((swizzle >> 6) & 3) == x;
}

inline void set_dstarg_writemask(DestArgInfo* dst, int mask)
{
    dst->writemask = mask;
    dst->writemask0 = (mask >> 0) & 1;
    dst->writemask1 = (mask >> 1) & 1;
    dst->writemask2 = (mask >> 2) & 1;
    dst->writemask3 = (mask >> 3) & 1;
}

}  // namespace VRA::Shader
