#pragma once

#include "framework/renderers/opengl/VudoZIBoundTargetEXT.h"

#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// The bound targets for traces: "cur2d=<address> curCube=<address> mrtCount=n
// curDim=WxH", then " mrt<i>=2d:<address>,cube:<address>,face:<f>" for each
// attached slot (at most the four the record has).
[[nodiscard]] std::string TraceBindingDetail(const VudoZIBoundTargetEXT& bound);

}  // namespace VRA::Internal::Renderers::VudoZI
