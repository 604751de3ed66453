#include "framework/renderers/opengl/vudozi/MipLevelCount.h"

#include <algorithm>

namespace vudozi {

int full_mip_level_count(int width, int height) noexcept
{
    int largest = std::max(width, height);
    int levels = 1;
    while (largest > 1) {
        largest /= 2;
        ++levels;
    }
    return levels;
}

}  // namespace vudozi
