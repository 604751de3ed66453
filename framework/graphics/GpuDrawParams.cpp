#include "framework/graphics/GpuDrawParams.h"

namespace VRA::Internal::Renderers {

const GpuDrawParams& GpuDrawParams::Defaults()
{
    static const GpuDrawParams defaults{};
    return defaults;
}

}  // namespace VRA::Internal::Renderers
