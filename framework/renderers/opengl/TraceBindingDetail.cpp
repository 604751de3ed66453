#include "framework/renderers/opengl/TraceBindingDetail.h"

#include <algorithm>
#include <sstream>

namespace VRA::Internal::Renderers::VudoZI {

std::string TraceBindingDetail(const VudoZIBoundTargetEXT& bound)
{
    std::ostringstream text;
    text << "cur2d=" << static_cast<const void*>(bound.current2D)
         << " curCube=" << static_cast<const void*>(bound.currentCube) << " mrtCount=" << bound.attachmentCount
         << " curDim=" << bound.width << "x" << bound.height;
    const auto attached = static_cast<std::size_t>(std::clamp<std::int32_t>(
        bound.attachmentCount, 0, static_cast<std::int32_t>(VudoZIBoundTargetEXT::kSlotCount)));
    for (std::size_t i = 0; i < attached; ++i) {
        const VudoZIBoundTargetEXT::Slot& slot = bound.slots[i];
        text << " mrt" << i << "=2d:" << static_cast<const void*>(slot.target2D)
             << ",cube:" << static_cast<const void*>(slot.targetCube) << ",face:" << slot.face;
    }
    return text.str();
}

}  // namespace VRA::Internal::Renderers::VudoZI
